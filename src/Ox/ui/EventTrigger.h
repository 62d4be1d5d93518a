// Components that turn the pointer events on a node into callbacks.
#pragma once

#include "Engine/ui/Pointer.h"

namespace Ox {

using PointerAction = std::function<void(const Engine::PointerEvent&)>;

// Hands press, release, enter and exit to callbacks, so that code can react to them without a
// handler class of its own.
class EventTriggerPointer : public Engine::PointerHandler {
public:
    // One action per event: assigning another replaces the first.
    PointerAction onPointerDown, onPointerUp, onPointerExit, onPointerEnter;

    // True whether or not a callback is set.
    bool handlesPress() const override { return true; }
    void pointerDown(const Engine::PointerEvent& e) override { Engine::notify(onPointerDown, e); }
    void pointerUp(const Engine::PointerEvent& e) override { Engine::notify(onPointerUp, e); }
    void pointerExit(const Engine::PointerEvent& e) override { Engine::notify(onPointerExit, e); }
    void pointerEnter(const Engine::PointerEvent& e) override { Engine::notify(onPointerEnter, e); }
};

// The same for drags, kept apart so that a node with just the pointer component does not claim
// drags through it.
class EventTriggerDrag : public Engine::PointerHandler {
public:
    PointerAction onBeginDrag, onEndDrag, onDrag;

    // Claims drags even while all three actions are empty.
    bool handlesDrag() const override { return true; }
    void beginDrag(const Engine::PointerEvent& e) override { Engine::notify(onBeginDrag, e); }
    void endDrag(const Engine::PointerEvent& e) override { Engine::notify(onEndDrag, e); }
    void drag(const Engine::PointerEvent& e) override { Engine::notify(onDrag, e); }
};

} // namespace Ox
