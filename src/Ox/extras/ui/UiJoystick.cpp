/*
 * Turns touches on a node into a drag of its handle and reports them through callbacks. init wires
 * the node's touch events to press, move and release: press starts a drag and records the finger's
 * id, move and release answer that id alone, and cancel returns to Idle. Positions are taken in
 * the root's local space, so distances are measured from its origin.
 */
#include "Ox/extras/ui/UiJoystick.h"

#include "Engine/core/Signal.h"
#include "Engine/ui/Canvas.h"

namespace Ox::Ui {

using namespace Engine;

void UiJoystick::init(const NodeRef& node) {
    root = node;
    handle = node->tryFind("Handle");
    center = node->tryFind("Center");
    input = node->add<TouchInput>();
    input->onDown = [this](const TouchInputEventArg& e) { press(e); };
    input->onMove = [this](const TouchInputEventArg& e) { move(e); };
    input->onUp = input->onOut = [this](const TouchInputEventArg& e) { release(e); };
    if (const NodeRef limit = node->tryFind("HandleMaxDistance"))
        setHandleMoveMaxRange(static_cast<int>(limit->size().x) / 2);
    // Half the marker's width, in whole units: 201 gives 100. Without the marker the range stays
    // as it was.
    if (const NodeRef start = node->tryFind("BeginRange")) setBeginRange(static_cast<int>(start->size().x) / 2);
}

void UiJoystick::setEnabled(bool enabled) { root->setActive(enabled); }

void UiJoystick::cancel() {
    if (handle) handle->setPosition(Vec3(0));
    state = Idle;
    touchId = -1;
}

void UiJoystick::setHandleMoveMaxRange(int range) {
    m_handleMoveMaxRange = range;
    m_handleMoveMaxRangeSqr = range * range;
}

void UiJoystick::setBeginRange(int range) {
    m_beginRange = range;
    m_beginRangeSqr = range * range;
}

Vec2 UiJoystick::toLocal(const TouchInputEventArg& e) const { return root->toLocal(Screen::toWorld(e.position)); }

void UiJoystick::press(const TouchInputEventArg& e) {
    const Vec2 local = toLocal(e);
    if (glm::dot(local, local) > static_cast<float>(m_beginRangeSqr)) return;
    touchId = e.id;
    if (handle) handle->setActive(true);
    state = Dragging;
    notify(onBegin, local);
}

void UiJoystick::move(const TouchInputEventArg& e) {
    if (state != Dragging || e.id != touchId) return;
    const Vec2 local = toLocal(e);
    const bool beyond = glm::dot(local, local) > static_cast<float>(m_handleMoveMaxRangeSqr);
    // With a range of 100, a finger at (120, 160) is beyond, since 40000 > 10000, and the handle
    // stops at (60, 80). A finger at the origin is never beyond, so normalize gets no zero vector.
    if (handle) handle->setPosition(beyond ? glm::normalize(local) * static_cast<float>(m_handleMoveMaxRange) : local);
    notify(onMove, local);
}

void UiJoystick::release(const TouchInputEventArg& e) {
    if (state != Dragging || e.id != touchId) return;
    // Comes before the callback, so that onEnd finds the joystick Idle.
    cancel();
    notify(onEnd, toLocal(e));
}

} // namespace Ox::Ui
