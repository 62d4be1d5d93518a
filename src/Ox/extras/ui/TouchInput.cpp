/*
 * Turns touches and the mouse into the same four events. The touch poller maps each phase directly
 * to a callback, while the mouse poller compares the pointer with the last frame and keeps an Idle
 * or Pressed state. TouchInput forwards both to its own callbacks and runs the mouse poller every
 * frame.
 */
#include "Ox/extras/ui/TouchInput.h"

#include "Engine/core/Signal.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Pointer.h"

namespace Ox::Ui {

using namespace Engine;

void TouchInputMobile::update(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        arg = {touch.fingerId, touch.position};
        switch (touch.phase) {
        case Touch::Phase::Began: notify(onDown, arg); break;
        case Touch::Phase::Moved: notify(onMove, arg); break;
        case Touch::Phase::Ended: notify(onUp, arg); break;
        case Touch::Phase::Cancelled: notify(onOut, arg); break;
        case Touch::Phase::Stationary: break;
        }
    }
}

bool TouchInputStandaline::isOutOfWindow(Vec2 pixel) {
    const Vec2 window(Screen::pixelSize());
    // The edges count as inside: in a window 800 wide, x = 800 is in and 801 is out.
    return pixel.x < 0 || pixel.y < 0 || pixel.x > window.x || pixel.y > window.y;
}

void TouchInputStandaline::update() {
    const bool down = Pointer::isDown();
    const bool wentDown = down && !wasDown;
    // Updated before any return, so that a button still held after an out is not taken for a new
    // press.
    wasDown = down;
    const Vec2 mouse = Screen::toPixel(Pointer::position());
    if (state == Idle) {
        if (!wentDown) return;
        arg.position = mouse;
        notify(onDown, arg);
        state = Pressed;
        pos = mouse;
        return;
    }
    // Every event carries where the mouse is now, a move and an out as much as a press.
    arg.position = mouse;
    if (!down) {
        notify(onUp, arg);
        state = Idle;
    } else if (mouse == pos) {
        return;
    } else if (!isOutOfWindow(mouse)) {
        pos = mouse;
        notify(onMove, arg);
    } else {
        // Leaving the window ends the press. Coming back with the button still down raises
        // nothing; it takes a release and a new press to get another onDown.
        notify(onOut, arg);
        state = Idle;
    }
}

void TouchInput::onAttach() {
    // Each pair joins a poller's callback to the one of the same name here. The lambda looks up
    // its target when the event arrives, so callbacks may be assigned or replaced after attaching.
    for (auto [from, to] : {std::pair{&TouchInputStandaline::onDown, &TouchInput::onDown},
                            {&TouchInputStandaline::onMove, &TouchInput::onMove},
                            {&TouchInputStandaline::onUp, &TouchInput::onUp},
                            {&TouchInputStandaline::onOut, &TouchInput::onOut}})
        standaline.*from = [this, to](const TouchInputEventArg& e) { notify(this->*to, e); };
    for (auto [from, to] : {std::pair{&TouchInputMobile::onDown, &TouchInput::onDown},
                            {&TouchInputMobile::onMove, &TouchInput::onMove},
                            {&TouchInputMobile::onUp, &TouchInput::onUp},
                            {&TouchInputMobile::onOut, &TouchInput::onOut}})
        mobile.*from = [this, to](const TouchInputEventArg& e) { notify(this->*to, e); };
    runEveryFrame();
}

void TouchInput::update(float) { standaline.update(); }

} // namespace Ox::Ui
