// What a tutorial lays over the screen to point at one control. Each is made active and without a parent.
#pragma once

#include <array>

#include "Engine/Engine.h"

namespace Common {
using namespace Engine;

/// Four invisible bands that take the pointer everywhere but in one rectangle.
class UiShielding : public Component {
public:
    static Ref<UiShielding> create();

    void shieldAround(const NodeRef& control) const;
    /// In the root's space.
    void shieldAround(const Rect& open) const;
    void shieldAll() const;

    NodeRef root;
    /// Top, bottom, left and right.
    std::array<NodeRef, 4> rects;

    void onAttach() override;
};

/// Darkens everything but a window.
class UiShieldingHighlight : public Component {
public:
    static Ref<UiShieldingHighlight> create();

    /// Darkens everything.
    void shieldMax() const;
    /// Darkens nothing.
    void shieldMin() const;
    void shieldAround(const NodeRef& control) const;
    void shieldAround(const Rect& window) const;
    /// The window glides there.
    void shieldAround2(const NodeRef& control, float seconds) const;

    NodeRef root;
    NodeRef mask;

    void onAttach() override;
};

/// The tapping hand.
class UiClickGestureAnim : public Component {
public:
    static Ref<UiClickGestureAnim> create();

    void show(const NodeRef& control) const;

    NodeRef root;

    void onAttach() override { root = node(); }
};

} // namespace Common
