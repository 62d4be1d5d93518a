// Raw touches and the mouse turned into down, move, up and out events.
#pragma once

#include <functional>
#include <vector>

#include "Engine/scene/Node.h"

namespace Ox::Ui {

struct TouchInputEventArg {
    /// The finger; 0 for the mouse.
    int id = 0;
    /// Window pixels from the top left.
    Engine::Vec2 position{0};
};

using TouchInputCallback = std::function<void(const TouchInputEventArg&)>;

/// One touch as the device reports it in a frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
    int fingerId = 0;
    Engine::Vec2 position{0};
    Phase phase = Phase::Stationary;
};

class TouchInputMobile {
public:
    TouchInputCallback onDown, onMove, onUp, onOut;
    TouchInputEventArg arg;

    /// Events in touch order; a touch that stood still raises none.
    void update(const std::vector<Touch>& touches);
};

/// The mouse as a single finger, from the engine's pointer.
class TouchInputStandaline {
public:
    enum State { Idle = 0, Pressed = 1 };

    TouchInputCallback onDown, onMove, onUp, onOut;
    /// The last position seen while pressed.
    Engine::Vec2 pos{0};
    int state = Idle;
    TouchInputEventArg arg;

    void update();

private:
    static bool isOutOfWindow(Engine::Vec2 pixel);
    bool wasDown = false;
};

/// The engine has one pointer and no touch list, so the mouse poller is what runs each frame; the touch poller
/// is wired alike for a device that feeds it touches.
class TouchInput : public Engine::Component {
public:
    TouchInputCallback onDown, onMove, onUp, onOut;
    TouchInputStandaline standaline;
    TouchInputMobile mobile;

    void onAttach() override;
    void update(float seconds) override;
};

} // namespace Ox::Ui
