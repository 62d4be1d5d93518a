// Pointer notifications of one node as callbacks, and a press held on a node long enough to count as a long press.
#pragma once

#include <functional>

#include "Engine/scene/Node.h"
#include "Engine/ui/Pointer.h"
#include "Ox/extras/util/Timer.h"

namespace Ox {

class EventTrigger : public Engine::PointerHandler {
public:
    using Callback = std::function<void(const Engine::PointerEvent&)>;

    Callback onDrag, onBeginDrag, onEndDrag, onPointerDown, onPointerEnter, onPointerUp, onPointerExit;

    bool handlesPress() const override { return onPointerDown || onPointerUp; }
    bool handlesDrag() const override { return onBeginDrag || onDrag || onEndDrag; }
    void pointerDown(const Engine::PointerEvent& e) override { Engine::notify(onPointerDown, e); }
    void pointerUp(const Engine::PointerEvent& e) override { Engine::notify(onPointerUp, e); }
    void pointerExit(const Engine::PointerEvent& e) override { Engine::notify(onPointerExit, e); }
    void pointerEnter(const Engine::PointerEvent& e) override { Engine::notify(onPointerEnter, e); }
    void beginDrag(const Engine::PointerEvent& e) override { Engine::notify(onBeginDrag, e); }
    void endDrag(const Engine::PointerEvent& e) override { Engine::notify(onEndDrag, e); }
    void drag(const Engine::PointerEvent& e) override { Engine::notify(onDrag, e); }
};

namespace Ui {

class EventLongPress {
public:
    /// Runs once per press; its interval, 1 s unless changed, is how long a press must be held.
    Timer timer;
    Engine::Action onStart, onEnd;

    void init(const Engine::NodeRef& node);
    /// In window pixels: a press that moves this far is no longer held.
    int ignoredMoveRange() const { return m_ignoredMoveRange; }
    void setIgnoredMoveRange(int range);

    int m_ignoredMoveRange = 20;
    int m_ignoredMoveRangeSqr = 400;
    /// The press position, in window pixels.
    Engine::Vec2 pos{0};
    bool isShowed = false;

private:
    void stop();
    Engine::NodeRef bound;
};

} // namespace Ui

} // namespace Ox
