/*
 * Content moves by drag, wheel or leftover velocity, within the limits that `travel` works out.
 * During a drag the position follows the finger and `update` only measures the speed; afterwards
 * `update` carries that speed on, damps it and draws the content back from beyond its end. It also
 * compares positions between frames to emit `onScroll`, so movement from any of these sources is
 * reported there.
 */
#include "Engine/ui/ScrollView.h"

#include <cmath>

#include "Engine/core/Markup.h"
#include "Engine/scene/Node.h"

namespace Engine {

namespace {

/// Rates of exponential approach, per second.
constexpr float Friction = 2.5f;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 20;
/// The share of the finger's movement that the content follows beyond its end.
constexpr float OverscrollGive = 0.35f;
constexpr float RestSpeed = 8;
constexpr float SnapDistance = 0.25f;
constexpr float UnitsPerWheelStep = 90;

// The share of a remaining distance covered in this time, which keeps the motion alike at
// different frame rates. A rate of 14 over 0.05 seconds gives 1 - exp(-0.7), about half.
float approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

} // namespace

NodeRef ScrollView::viewport() const { return owner().find("Viewport"); }

NodeRef ScrollView::content() const { return owner().find("Viewport/Content"); }

Rect ScrollView::travel() const {
    const Rect view = viewport()->rect();
    const NodeRef moved = content();
    const Rect held = moved->rect();
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.size() - held.size(), Vec2(0));
    // With a view from 0 to 100 and content from 0 to 300, the position may run from 100 - 300 =
    // -200 to 0. For smaller content the spare room makes both limits meet at one resting place.
    Rect range{view.max - held.max - spare * (1.0f - moved->pivot()), view.min - held.min + spare * moved->pivot()};
    // Rounding could leave the limits crossed, and a clamp needs them in order.
    range.max = glm::max(range.min, range.max);
    for (int axis = 0; axis < 2; ++axis)
        if (axes()[axis] == 0) range.min[axis] = range.max[axis] = moved->position()[axis];
    return range;
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect range = travel();
    // When there is nothing to scroll the range is zero, so the divisor has a small lower bound.
    return (range.max - Vec2(content()->position())) / glm::max(range.size(), Vec2(SnapDistance));
}

void ScrollView::setNormalizedPosition(Vec2 value) {
    const Rect range = travel();
    content()->setPosition(range.max - range.size() * value);
    stopMovement();
}

void ScrollView::beginDrag(const PointerEvent& e) {
    dragging = true;
    // Remembering the offset keeps the grabbed spot under the finger instead of making the content
    // jump to it.
    grabOffset = Vec2(content()->position()) - viewport()->toLocal(e.position);
    stopMovement();
}

void ScrollView::drag(const PointerEvent& e) {
    if (!dragging) return;
    const Rect range = travel();
    const Vec2 wanted = viewport()->toLocal(e.position) + grabOffset;
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    // A finger 100 units past the limit moves the content 35 past it.
    content()->setPosition(allowed + (wanted - allowed) * OverscrollGive * axes());
}

void ScrollView::endDrag(const PointerEvent&) {
    dragging = false;
    if (!inertia) stopMovement();
}

bool ScrollView::scroll(float steps) {
    const Rect range = travel();
    const Vec2 step = vertical ? Vec2(0, -steps) : Vec2(steps, 0);
    content()->setPosition(glm::clamp(Vec2(content()->position()) + step * UnitsPerWheelStep, range.min, range.max));
    stopMovement();
    return true;
}

void ScrollView::onAttach() {
    PointerHandler::onAttach();
    runEveryFrame();
}

void ScrollView::onHide() {
    dragging = false;
    stopMovement();
}

void ScrollView::load(const Element& element) {
    if (!owner().tryFind("Viewport/Content")) element.fail("a scroll view needs \"Viewport/Content\"");
    horizontal = element.flag("horizontal", false);
    vertical = element.flag("vertical", !horizontal);
    inertia = element.flag("inertia", true);
}

void ScrollView::update(float seconds) {
    Vec2 position(content()->position());
    if (dragging) {
        // `drag` has already set the position, so only the speed is estimated, smoothed over
        // frames. A frame of zero length would divide by zero.
        if (seconds > 0)
            velocity += ((position - lastPosition) / seconds - velocity) * approach(VelocitySmoothing, seconds);
    } else {
        const Rect range = travel();
        position += velocity * axes() * seconds;
        const Vec2 allowed = glm::clamp(position, range.min, range.max);
        const bool beyond = position != allowed;
        // Beyond the end the speed decays at 28 per second instead of 2.5, so the spring soon wins
        // over the inertia.
        velocity -= velocity * approach(beyond ? 2 * SpringBack : Friction, seconds);
        if (glm::length(velocity) < RestSpeed) stopMovement();
        position += (allowed - position) * approach(SpringBack, seconds);
        if (glm::distance(position, allowed) < SnapDistance) position = allowed;
        content()->setPosition(position);
    }
    if (std::exchange(lastPosition, position) != position) onScroll.emit();
}

} // namespace Engine
