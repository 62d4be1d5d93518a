// The pointer, be it mouse or finger, and the components that answer it.
//
// The topmost node with `hit` takes the pointer. From there a press goes up to the nearest node that handles
// presses, and a drag to the nearest that handles drags. The order is down, begin-drag, drag, up, click, end-drag.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// Positions are in canvas world space; `Node::toLocal` brings them into a node's.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement since the last event.
    Vec2 delta{0};
    bool dragging = false;
    /// The topmost node under the pointer now, or none.
    NodeRef over;
};

class PointerHandler : public Component {
public:
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }

    virtual void pointerDown(const PointerEvent&) {}
    /// Also when the press is taken over by another node's drag; no click follows then.
    virtual void pointerUp(const PointerEvent&) {}
    virtual void pointerClick(const PointerEvent&) {}
    virtual void pointerEnter(const PointerEvent&) {}
    virtual void pointerExit(const PointerEvent&) {}
    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}
    /// Returns whether it used the wheel; positive steps scroll towards the top.
    virtual bool scroll(float /*steps*/) { return false; }

    void onAttach() override;
};

/// Pointer events as listeners. It handles presses or drags once it has a listener for them.
class PointerArea : public Copyable<PointerArea, PointerHandler> {
public:
    Signal<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    bool handlesPress() const override;
    bool handlesDrag() const override;
    void pointerDown(const PointerEvent& e) override { onDown.emit(e); }
    void pointerUp(const PointerEvent& e) override { onUp.emit(e); }
    void pointerClick(const PointerEvent& e) override { onClick.emit(e); }
    void pointerEnter(const PointerEvent& e) override { onEnter.emit(e); }
    void pointerExit(const PointerEvent& e) override { onExit.emit(e); }
    void beginDrag(const PointerEvent& e) override { onBeginDrag.emit(e); }
    void drag(const PointerEvent& e) override { onDrag.emit(e); }
    void endDrag(const PointerEvent& e) override { onEndDrag.emit(e); }
};

namespace Pointer {

// From the window or a script, in canvas world space.
void press(Vec2 position);
void move(Vec2 position);
void release(Vec2 position);
void scroll(float steps);

bool isDown();
Vec2 position();
/// The topmost node that takes the pointer at this point, or none.
NodeRef hitTest(Vec2 position);
/// Every node that takes the pointer at this point, as though each let it through to those below, topmost first.
std::vector<NodeRef> hitAll(Vec2 position);

} // namespace Pointer

} // namespace Engine
