/*
 * Turns pointer events into clicks and toggles, and keeps the one press that is on show. The press
 * is a node, a held flag and the time of the last change, shared by all buttons: the pointer
 * methods write them, and `shownPress` works out the amount from the clock when asked.
 */
#include "Engine/ui/Button.h"

#include <algorithm>

#include "Engine/core/Markup.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace Engine {

namespace {

constexpr double PressSeconds = 0.05;
constexpr double ReleaseSeconds = 0.1;

NodeRef pressedNode;
bool held = false;
double changedAt = 0;

} // namespace

int Node::onClick(Action listener) {
    Ref<Button> button = tryGet<Button>();
    if (!button) {
        button = add<Button>();
        // A button made only to listen shows no press; one that was there already keeps its look.
        button->look = Button::Look::None;
    }
    return button->onClick.add(std::move(listener));
}

void Button::click() {
    if (interactable) onClick.emit();
}

void Button::pointerDown(const PointerEvent&) {
    if (!interactable || look == Look::None) return;
    pressedNode = look == Look::Parent ? owner().parent() : node();
    held = true;
    changedAt = Time::elapsed();
}

void Button::pointerUp(const PointerEvent&) {
    // Without a held press the time stays as it is, or releasing a button without a look would
    // fade the last pressed node again.
    if (std::exchange(held, false)) changedAt = Time::elapsed();
}

Button::Press Button::shownPress() {
    const double since = Time::elapsed() - changedAt;
    // Full after 0.05 s of holding; 0.05 s after the release it is at 0.5.
    const double amount = held ? std::min(since / PressSeconds, 1.0) : 1 - since / ReleaseSeconds;
    return amount > 0 ? Press{pressedNode.ptr(), static_cast<float>(amount)} : Press{};
}

void Button::load(const Element& element) {
    interactable = element.flag("interactable", true);
    look = element.choice("press", {"none", "self", "parent"}, Look::Self);
}

void Toggle::setOn(bool value) {
    if (on == value) return;
    setOnSilently(value);
    onChanged.emit(value);
}

void Toggle::setOnSilently(bool value) {
    on = value;
    if (const NodeRef whenOn = owner().search("On")) whenOn->setActive(on);
    if (const NodeRef whenOff = owner().search("Off")) whenOff->setActive(!on);
}

void Toggle::pointerClick(const PointerEvent&) {
    if (interactable) setOn(!on);
}

void Toggle::load(const Element& element) {
    interactable = element.flag("interactable", true);
    // Silent, so that loading calls no listener, and the "On" and "Off" nodes are set even if the
    // value stays the same.
    setOnSilently(element.flag("on"));
}

} // namespace Engine
