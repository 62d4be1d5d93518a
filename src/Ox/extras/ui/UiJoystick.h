// A virtual joystick: a handle that follows the finger pressed within its starting range, held to a distance from
// its centre, driven by the touch events of its own node.
#pragma once

#include <functional>

#include "Ox/extras/ui/TouchInput.h"

namespace Ox::Ui {

class UiJoystick {
public:
    enum State { Idle = 0, Dragging = 1 };
    using Callback = std::function<void(Engine::Vec2)>;

    Engine::NodeRef root, handle, center;
    Callback onMove, onBegin, onEnd;
    int state = Idle;
    Engine::Ref<TouchInput> input;
    int touchId = -1;

    void init(const Engine::NodeRef& node);
    /// Shows or hides the root.
    void setEnabled(bool enabled);
    /// The handle back at the centre, still shown, and no finger holding it.
    void cancel();

    int handleMoveMaxRange() const { return m_handleMoveMaxRange; }
    void setHandleMoveMaxRange(int range);
    int beginRange() const { return m_beginRange; }
    void setBeginRange(int range);
    int handleMoveMaxRangeSqr() const { return m_handleMoveMaxRangeSqr; }
    int beginRangeSqr() const { return m_beginRangeSqr; }

private:
    Engine::Vec2 toLocal(const TouchInputEventArg& e) const;
    void press(const TouchInputEventArg& e);
    void move(const TouchInputEventArg& e);
    void release(const TouchInputEventArg& e);

    int m_handleMoveMaxRange = 0, m_beginRange = 0;
    int m_handleMoveMaxRangeSqr = 0, m_beginRangeSqr = 0;
};

} // namespace Ox::Ui
