/*
 * Plays the short animations of articles by starting tweens and returning at once. The appear
 * animation moves and scales the article's root, while the effect is a separate copy that destroys
 * itself.
 */
#include "GameSim/management/articles/ArticleAnim.h"

#include "Engine/anim/Particles.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

constexpr float DropHeight = 50;
constexpr float DropSeconds = 0.25f;
constexpr float BounceSeconds = 0.08f;

// The resting height is read before the lift, so the fall ends exactly where the article was
// placed.
void drop(const NodeRef& root) {
    const float restY = root->position().y;
    root->setPosition(root->position() + Vec3(0, DropHeight, 0));
    moveYTo(root, restY, DropSeconds).ease(Ease::Linear);
}

void squash(const NodeRef& root) {
    // The first step lasts as long as the fall that starts with it, so the article is flattest on
    // landing. The whole takes 0.25 + 0.08 + 0.08 = 0.41 seconds.
    sequence(root)
        .then(scaleTo(root, {1.1f, 0.9f, 1}, DropSeconds).ease(Ease::Linear))
        .then(scaleTo(root, {0.9f, 1.1f, 1}, BounceSeconds).ease(Ease::Linear))
        .then(scaleTo(root, 1, BounceSeconds).ease(Ease::Linear));
}

} // namespace

void ArticleAppearAnim::exe(const Ref<Article>& article, const std::string& name) {
    if (name.empty() || name == "Fall") drop(article->presentation.root);
    if (name.empty()) squash(article->presentation.root);
}

void ArticleEffect::appear(const Ref<Article>& article) {
    constexpr float LingerSeconds = 1;
    constexpr float UnitsPerEmitterStep = 100;
    const NodeRef effectTemplate = Scenes::tryFind("Canvas/Prefab/Effect/ArticleAppear");
    const NodeRef main = article->presentation.main;
    if (!effectTemplate || !main) return;
    const NodeRef parent = article->presentation.root->parent();
    NodeRef effect = effectTemplate->copy(parent);
    effect->setActive(true);
    effect->setPosition(article->center());
    const NodeRef canvas = Scenes::tryFind("Canvas");
    const float scale = (canvas ? canvas->scale().x : 1) * WorldNode::ins().root->scale().y * UnitsPerEmitterStep;
    effect->setScale(Vec3(scale));
    // The area is divided by the 100 that the effect's scale carries: a picture 250 wide gives
    // 2.5, which the scale brings back to 250 when canvas and world are at scale 1.
    for (const auto& emitter : effect->allBelow<Particles>())
        emitter->setArea(main->rect().size() / UnitsPerEmitterStep);
    const Ref<Particles> first = effect->firstBelow<Particles>();
    // With a first emitter of 2 seconds the copy goes after 3; with no emitter at all, after 1.
    after(effect, (first ? first->duration() : 0) + LingerSeconds, [effect] { effect->destroy(); });
}

// Ends at scale 1, whatever scale the node had before.
void ArticleAnim::select(const NodeRef& trans) {
    sequence(trans).then(scaleTo(trans, 1.2f, 0.2f)).then(scaleTo(trans, 1, 0.1f));
}

// Only fades the view; the article stays listed and its tiles stay blocked until
// `ArticlePlace::remove`.
void ArticleAnim::disappear(const Ref<Article>& article) { fadeTo(article->presentation.root, 0, 0.5f); }

} // namespace GameSim
