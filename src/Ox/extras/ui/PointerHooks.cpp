/*
 * Turns pointer events into dragging and into touch reports. UiDrag notes the offset between
 * pointer and target at the press and reapplies it on every drag, both times through GetPos.
 * UiTouchInput first hands each event to the nodes below, then applies its own Idle and Pressed
 * states and reports the position in local space.
 */
#include "Ox/extras/ui/PointerHooks.h"

#include <cmath>

#include "Engine/core/Log.h"

namespace Ox {

using namespace Engine;

Vec3 UiDrag::GetPos(Vec2 pointer) const {
    const NodeRef plane = Target->parent();
    if (!plane) return Vec3(pointer, 0);
    const Vec3 origin = plane->worldPosition();
    // The third column of the world matrix is the plane's z axis, its normal.
    const Vec3 normal(plane->worldMatrix()[2]);
    // Seen edge on, the plane has no point under the pointer but along its own line; its depth will do.
    if (std::abs(normal.z) < 1e-6f) return Vec3(pointer, origin.z);
    // Solves dot(normal, point - origin) = 0 for z with x and y fixed by the pointer. With the
    // origin at 0, a normal of (0.6, 0, 0.8) and the pointer at x = 4, z is 0.6 * -4 / 0.8 = -3.
    return Vec3(pointer, origin.z + glm::dot(Vec2(normal), Vec2(origin) - pointer) / normal.z);
}

void UiDrag::pointerDown(const PointerEvent& e) {
    const Vec3 pointer = GetPos(e.position);
    if (Area && !Area->rect().contains(Vec2(Area->toLocal(pointer)))) {
        // Being Idle makes the drags that follow this press do nothing.
        m_State = Idle;
        return;
    }
    m_State = Dragging;
    m_dis = pointer - Target->worldPosition();
}

void UiDrag::drag(const PointerEvent& e) {
    if (m_State == Dragging) Target->setWorldPosition(GetPos(e.position) - m_dis);
}

namespace Ui {

namespace {

/// Set while events are passed on, so that an area below another does not pass them back up without end.
bool passing = false;

} // namespace

void UiTouchInput::onAttach() {
    PointerHandler::onAttach();
    rt = node();
}

void UiTouchInput::convertToLocal(Vec2 pointer, Vec2& ret) const { ret = rt->toLocal(pointer); }

void UiTouchInput::PassEvent(const PointerEvent& e, void (PointerHandler::*message)(const PointerEvent&)) {
    if (passing) return;
    passing = true;
    for (const NodeRef& below : Pointer::hitAll(e.position)) {
        if (below == e.over || below == node()) continue;
        // Collected before any is called, since a handler may change the node's components while
        // it runs.
        std::vector<Ref<PointerHandler>> handlers;
        for (const auto& component : below->components())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->enabled)
                handlers.emplace_back(handler);
        for (const Ref<PointerHandler>& handler : handlers)
            Log::guarded("a passed pointer event", [&] { (*handler.*message)(e); });
    }
    passing = false;
}

void UiTouchInput::report(const PointerEvent& e, const Callback& callback) {
    convertToLocal(e.position, eventData.pos);
    notify(callback, eventData);
}

void UiTouchInput::pointerDown(const PointerEvent& e) {
    PassEvent(e, &PointerHandler::pointerDown);
    if (state != Idle) return;
    state = Pressed;
    report(e, onDown);
}

void UiTouchInput::drag(const PointerEvent& e) {
    PassEvent(e, &PointerHandler::drag);
    if (state == Pressed) report(e, onMove);
}

void UiTouchInput::pointerUp(const PointerEvent& e) {
    PassEvent(e, &PointerHandler::pointerUp);
    if (state != Pressed) return;
    state = Idle;
    report(e, onUp);
}

void UiTouchInput::pointerExit(const PointerEvent& e) {
    PassEvent(e, &PointerHandler::pointerExit);
    // Leaving ends the press: later drags and the release raise no onMove or onUp until a new
    // press. onOut is raised even when nothing was pressed.
    state = Idle;
    report(e, onOut);
}

} // namespace Ui

} // namespace Ox
