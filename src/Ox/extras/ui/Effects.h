// An effect made of the particles and animators below it, and a press that scales a button up.
#pragma once

#include <vector>

#include "Engine/anim/Animator.h"
#include "Engine/anim/Particles.h"
#include "Engine/ui/Button.h"

namespace Ox {

/// Lasts as long as the longest of its particle systems and its animators' present states.
class Effect : public Engine::Component {
public:
    /// Finds the particle systems and animators of the subtree again, and how long they last.
    void Revert();
    /// Plays them all, and calls `OnComplete` once `Duration` has passed.
    void Play() const;

    float Duration = 0;
    std::vector<Engine::Ref<Engine::Particles>> m_PSs;
    std::vector<Engine::Ref<Engine::Animator>> m_Animators;
    Engine::Action OnComplete;

    void onAttach() override { Revert(); }
};

/// Scales its node up while it is pressed, unless the node's button is not interactable.
class ButtonEffectScale : public Engine::PointerHandler {
public:
    enum class State { None = 0, Down = 1 };

    float Scale = 1.1f;
    Engine::Vec3 m_ScaleOrgin{1};
    Engine::Ref<Engine::Button> m_btn;
    State m_State = State::None;

    bool handlesPress() const override { return true; }
    void onAttach() override;
    void start() override;
    void pointerDown(const Engine::PointerEvent&) override;
    void pointerUp(const Engine::PointerEvent&) override { release(); }
    void pointerExit(const Engine::PointerEvent&) override { release(); }

private:
    bool isDisabled() const { return m_btn && !m_btn->interactable; }
    void release();
};

} // namespace Ox
