// What a tutorial lays over the screen to point at one control: a touch shield, a darkening with a window, and a
// tapping hand. Each is made active and without a parent; its owner parents it and destroys it.
#pragma once

#include <array>

#include "Engine/scene/Node.h"

namespace Common {

/// Four invisible bands that take the pointer everywhere but in one rectangle.
class UiShielding : public Engine::Component {
public:
    static Engine::Ref<UiShielding> create();

    void shieldAround(const Engine::NodeRef& control) const;
    /// In the root's space, whose origin is its centre.
    void shieldAround(const Engine::Rect& open) const;
    /// The first band covers everything; the others stay where they were.
    void shieldAll() const;

    Engine::NodeRef root;
    /// Top, bottom, left and right.
    std::array<Engine::NodeRef, 4> rects;

    void onAttach() override;
};

/// Darkens everything but a window, its child "mask".
class UiShieldingHighlight : public Engine::Component {
public:
    static Engine::Ref<UiShieldingHighlight> create();

    /// Darkens everything.
    void shieldMax() const;
    /// Darkens nothing.
    void shieldMin() const;
    void shieldAround(const Engine::NodeRef& control) const;
    /// In the root's space.
    void shieldAround(const Engine::Rect& window) const;
    /// The window glides there.
    void shieldAround2(const Engine::NodeRef& control, float seconds) const;

    Engine::NodeRef root;
    Engine::NodeRef mask;

    void onAttach() override;
};

/// The tapping hand.
class UiClickGestureAnim : public Engine::Component {
public:
    static Engine::Ref<UiClickGestureAnim> create();

    /// At the middle of the control's upper edge.
    void show(const Engine::NodeRef& control) const;

    Engine::NodeRef root;

    void onAttach() override { root = node(); }
};

/// The control's rectangle in the space of `space`.
Engine::Rect rectIn(const Engine::NodeRef& control, const Engine::NodeRef& space);

} // namespace Common
