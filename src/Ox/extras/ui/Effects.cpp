#include "Ox/extras/ui/Effects.h"

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

namespace {

/// The trigger that every animator of an effect plays it by.
constexpr std::string_view ShowTrigger = "Show";

} // namespace

void Effect::Revert() {
    m_PSs.clear();
    m_Animators.clear();
    Traversal::TraverseDfs(node(), [this](const NodeRef& below) {
        if (const auto particles = below->tryGet<Particles>()) {
            m_PSs.push_back(particles);
            Duration = std::max(Duration, particles->duration());
        }
        if (const auto animator = below->tryGet<Animator>()) {
            m_Animators.push_back(animator);
            Duration = std::max(Duration, animator->length(animator->current()).value_or(0));
        }
    });
}

void Effect::Play() const {
    for (const auto& particles : m_PSs) particles->play();
    for (const auto& animator : m_Animators) animator->setTrigger(ShowTrigger);
    if (OnComplete) after({}, Duration, OnComplete);
}

void ButtonEffectScale::onAttach() {
    PointerHandler::onAttach();
    runEveryFrame();
}

void ButtonEffectScale::start() {
    m_ScaleOrgin = owner().scale();
    m_btn = owner().tryGet<Button>();
}

void ButtonEffectScale::pointerDown(const PointerEvent&) {
    if (isDisabled()) return;
    owner().setScale(m_ScaleOrgin * Scale);
    m_State = State::Down;
}

void ButtonEffectScale::release() {
    if (isDisabled() || m_State != State::Down) return;
    owner().setScale(m_ScaleOrgin);
    m_State = State::None;
}

} // namespace Ox
