// Pointer hooks that templates may carry: plain press callbacks, dragging a rectangle about, and a see-through
// touch area.
#pragma once

#include "Engine/scene/Node.h"
#include "Engine/ui/Pointer.h"

namespace Ox {

class BehaviourPointerEvent : public Engine::PointerHandler {
public:
    Engine::Action OnDown, OnUp, OnExit;

    bool handlesPress() const override { return true; }
    void pointerDown(const Engine::PointerEvent&) override { Engine::notify(OnDown); }
    void pointerUp(const Engine::PointerEvent&) override { Engine::notify(OnUp); }
    void pointerExit(const Engine::PointerEvent&) override { Engine::notify(OnExit); }
};

/// Drags `Target` with the pointer, keeping the offset it had at the press. Pointer positions are canvas world
/// space already, so it needs no canvas or camera of its own.
class UiDrag : public Engine::PointerHandler {
public:
    enum State { Idle = 0, Dragging = 1 };

    /// The point on the plane of the target's parent, seen straight on, that lies under the pointer.
    Engine::Vec3 GetPos(Engine::Vec2 pointer) const;

    Engine::NodeRef Target;
    /// When set, a drag starts only inside its rectangle.
    Engine::NodeRef Area;

    bool handlesPress() const override { return true; }
    bool handlesDrag() const override { return true; }
    void pointerDown(const Engine::PointerEvent& e) override;
    void drag(const Engine::PointerEvent& e) override;
    void pointerUp(const Engine::PointerEvent&) override { m_State = Idle; }

    Engine::Vec3 m_dis{0};
    int m_State = Idle;
};

namespace Ui {

/// Reports presses in its own coordinates and passes the same events on to whatever lies below it.
class UiTouchInput : public Engine::PointerHandler {
public:
    struct EventData {
        /// In the local space of the area's rectangle.
        Engine::Vec2 pos{0};
    };
    using Callback = std::function<void(const EventData&)>;
    enum State { Idle = 0, Pressed = 1 };

    Callback onDown, onMove, onUp, onOut;
    int state = Idle;
    Engine::NodeRef rt;
    EventData eventData;

    void convertToLocal(Engine::Vec2 pointer, Engine::Vec2& ret) const;
    /// Delivers the event to every other node under the pointer, but for the one it is over.
    void PassEvent(const Engine::PointerEvent& e, void (Engine::PointerHandler::*message)(const Engine::PointerEvent&));

    bool handlesPress() const override { return true; }
    bool handlesDrag() const override { return true; }
    void onAttach() override;
    void pointerDown(const Engine::PointerEvent& e) override;
    void pointerUp(const Engine::PointerEvent& e) override;
    void pointerExit(const Engine::PointerEvent& e) override;
    void drag(const Engine::PointerEvent& e) override;
    void endDrag(const Engine::PointerEvent& e) override { PassEvent(e, &PointerHandler::endDrag); }

private:
    void report(const Engine::PointerEvent& e, const Callback& callback);
};

} // namespace Ui

} // namespace Ox
