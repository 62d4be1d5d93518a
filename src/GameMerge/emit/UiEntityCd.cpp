/*
 * Draws a cooldown as an image whose fill drains at an even rate. The tween is targeted at the
 * ring's root, so killing the root's tweens stops it.
 */
#include "GameMerge/emit/UiEntityCd.h"

#include "Engine/tween/Tween.h"
#include "GameMerge/scene/EntityPrefab.h"

namespace GameMerge {

std::shared_ptr<UiEntityCd> UiEntityCd::create() {
    auto ring = std::make_shared<UiEntityCd>();
    ring->init(EntityPrefab::cd->copy());
    return ring;
}

void UiEntityCd::init(const Engine::NodeRef& node) {
    root = node;
    val = root->get<Engine::Image>("val");
}

void UiEntityCd::startCd(float secLeft, int cdDuration) {
    // With 15 of 60 seconds left the fill starts at 0.25.
    val->fillAmount = cdDuration > 0 ? secLeft / static_cast<float>(cdDuration) : 0.0f;
    Engine::fillTo(val, 0, secLeft).ease(Engine::Ease::Linear).target(root);
}

void UiEntityCd::stopCd() { Engine::killTweens(root); }

} // namespace GameMerge
