// Buttons and toggles.
#pragma once

#include "Engine/ui/Pointer.h"

namespace Engine {

/// While it is held, the subtree is drawn a little smaller and darker; the node's own transform is not touched.
class Button : public Copyable<Button, PointerHandler> {
public:
    /// Runs the listeners as a click does, unless the button is not interactable.
    void click();

    Signal<> onClick;
    /// When false it still takes the pointer and looks the same, but does nothing.
    bool interactable = true;

    /// The node that shows the press: none, the button's own, or its parent's (for an invisible click region).
    enum class Look { None, Self, Parent };
    Look look = Look::Self;

    bool handlesPress() const override { return true; }
    void pointerDown(const PointerEvent&) override;
    void pointerUp(const PointerEvent&) override;
    void pointerClick(const PointerEvent&) override { click(); }
    void load(const Element& element) override;

    /// The node that is showing a press now, if any, and how far; there is one pointer, so at most one.
    struct Press {
        const Node* node = nullptr;
        float amount = 0;
    };
    static Press shownPress();
};

/// Shows its descendant "On" while it is on, and "Off", if it has one, while it is not.
class Toggle : public Copyable<Toggle, PointerHandler> {
public:
    bool isOn() const { return on; }
    /// Tells the listeners when the value changes.
    void setOn(bool value);
    void setOnSilently(bool value);

    Signal<bool> onChanged;
    bool interactable = true;

    bool handlesPress() const override { return true; }
    void pointerClick(const PointerEvent&) override;
    void load(const Element& element) override;

private:
    bool on = false;
};

} // namespace Engine
