/*
 * Turns a press on a node into a long press: pointer down notes the place and starts the timer,
 * the timeout raises onStart, and release, exit or too long a drag all end in stop, which raises
 * onEnd only after an onStart.
 */
#include "Ox/extras/ui/LongPress.h"

#include "Engine/ui/Canvas.h"

namespace Ox::Ui {

using namespace Engine;

void EventLongPress::init(const NodeRef& node) {
    bound = node;
    timer.onTimeout = [this] {
        // A node gone during the hold took its press with it.
        if (!bound) return;
        isShowed = true;
        notify(onStart);
    };
    const auto trigger = node->add<EventTrigger>();
    trigger->onPointerDown = [this](const PointerEvent& e) {
        pos = Screen::toPixel(e.position);
        timer.startOnce();
    };
    trigger->onDrag = [this](const PointerEvent& e) {
        const Vec2 moved = Screen::toPixel(e.position) - pos;
        // Both sides are squared, so with the default range of 20 a move of (12, 16) gives 144 +
        // 256 = 400 and already ends the hold.
        if (glm::dot(moved, moved) >= static_cast<float>(m_ignoredMoveRangeSqr)) stop();
    };
    trigger->onPointerUp = trigger->onPointerExit = [this](const PointerEvent&) { stop(); };
}

void EventLongPress::setIgnoredMoveRange(int range) {
    m_ignoredMoveRange = range;
    m_ignoredMoveRangeSqr = range * range;
}

void EventLongPress::stop() {
    timer.stop();
    if (isShowed) notify(onEnd);
    isShowed = false;
}

} // namespace Ox::Ui
