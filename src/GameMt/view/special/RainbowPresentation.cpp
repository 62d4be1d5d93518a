/*
 * Plays the stages of a rainbow's work as short tweens and one-shot effects. `playExe` moves the
 * view to the effect layer and enters its ground shadow in `shadows`; `playDisappear` takes that
 * entry out and gives the image back to the cache, so the two belong together. `playDisappear2`
 * touches no shadow and suits a rainbow that never rose. Neither ending puts the view back among
 * the pieces: the caller does that when the returned tween completes. The sparkles and the wobble
 * loop until they are killed from outside.
 */
#include "GameMt/view/special/RainbowPresentation.h"

#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/board/BorderFind.h"

namespace GameMt::RainbowPresentationCtrl {

namespace {

constexpr const char* shadowPath = "General/EntityShadow";
constexpr Engine::Color shadowColor{1, 1, 1, 0.5f};
/// Down and to the right of the piece, as a light from the top left casts it.
constexpr Engine::Vec3 shadowOffset{20, -40, 0};
constexpr float liftScale = 1.5f;
constexpr float liftSeconds = 0.5f;
constexpr float sparkleSeconds = 0.1f;
/// A sparkle's strength is drawn in hundredths below this.
constexpr int sparkleAlphaHundredths = 70;
/// A beam is drawn this long, in units, before it is stretched onto its target.
constexpr float beamLength = 380;
constexpr float wobbleDegrees = 30;
constexpr float wobbleSeconds = 0.2f;
constexpr float shrinkScale = 0.2f;
constexpr float shrinkSeconds = 0.2f;
constexpr float swellScale = 1.2f;
constexpr float swellSeconds = 0.3f;
constexpr float vanishScale = 0.1f;
constexpr float vanishSeconds = 0.2f;

Engine::Vec3 positionOf(const Entity& e) { return e.presentation.root->position(); }

// Passes a null effect on to the caller, so whoever goes on to use the result has to check it
// first.
EffectRef emitAt(const char* path, Engine::Vec3 at) {
    EffectRef effect = EffectEmitter::emit(path, true);
    if (effect) effect->root->setPosition(at);
    return effect;
}

float randomTurn() { return static_cast<float>(Rnd2::ins().range(0, 360)); }

} // namespace

// The shadow comes to the front of the layer before the view does, so the piece ends up drawn
// above it. Both grow to 1.5 over the same half second and stay in step. The piece's own "Shadow"
// child is hidden because this larger one stands in for it.
void playExe(Entity& e) {
    const Engine::NodeRef view = e.presentation.root;
    if (const Engine::Ref<Engine::Image> shadow = ImageCache::ins().get(shadowPath)) {
        shadow->color = shadowColor;
        shadow->node()->setParent(MapNode::ins().effect);
        shadow->node()->moveToFront();
        shadow->node()->setPosition(positionOf(e) + shadowOffset);
        Engine::scaleTo(shadow->node(), liftScale, liftSeconds);
        shadows[&e] = shadow;
    }
    view->setParent(MapNode::ins().effect, Engine::Keep::World);
    Engine::scaleTo(view, liftScale, liftSeconds);
    view->moveToFront();
    if (const Engine::NodeRef own = view->tryFind("Shadow")) own->setActive(false);
}

Engine::Tween playExe2(Entity& e) {
    const Engine::Vec3 at = positionOf(e);
    // Holds a copy of the position, not the piece, so the loop keeps to this spot even if the
    // rainbow moves or goes away.
    auto sparkle = [at] {
        const EffectRef effect = EffectEmitter::emit("Game/Effect/Combine/Rainbow_3", true);
        if (!effect) return;
        effect->root->moveToBack();
        effect->root->setPosition(at);
        effect->root->setAngle(randomTurn());
        // A draw of 35 becomes an alpha of 0.35. The cast comes before the division, which in
        // whole numbers would give 0 for each draw.
        if (const auto image = effect->root->firstBelow<Engine::Image>())
            image->color.a = static_cast<float>(Rnd2::ins().range(0, sparkleAlphaHundredths)) / 100;
    };
    // The loop opens with a wait, so without this call the first sparkle would come 0.1 seconds
    // late.
    sparkle();
    return Engine::sequence(MapNode::ins().root).wait(sparkleSeconds).call(sparkle).loop();
}

void playEffect1(Engine::Vec3 pt1, Engine::Vec3 pt2) {
    const EffectRef effect = emitAt("Game/Effect/Combine/Rainbow_1", pt1);
    if (!effect) return;
    effect->root->moveToFront();
    const Engine::Vec2 reach = Engine::Vec2(pt2 - pt1);
    Engine::Vec3 scale = effect->root->scale();
    // Only x is stretched; y keeps its scale, so a long beam is no thicker than a short one.
    scale.x = LineReach::getScale(reach, beamLength);
    effect->root->setScale(scale);
    effect->root->setAngle(LineReach::getAngle(reach));
}

void playEffect2(Engine::Vec3 pt) { emitAt("Game/Effect/Combine/Rainbow_2", pt); }

void playEffect3(Entity& e) {
    const Engine::NodeRef view = e.presentation.root;
    // Read once at the strike, so each round swings back to the same angle: from 0 to 30 and back
    // to 0 in 0.4 seconds.
    const float rest = view->rotation().z;
    Engine::sequence(view)
        .then(Engine::rotateTo(view, rest + wobbleDegrees, wobbleSeconds))
        .then(Engine::rotateTo(view, rest, wobbleSeconds))
        .loop();
    Sound::ins().rainbowHit();
}

Engine::Tween playDisappear(Entity& e) {
    // There is no entry if the rainbow was not lifted or no shadow image was to be had; the shrink
    // and the effect still play.
    if (const auto found = shadows.find(&e); found != shadows.end()) {
        ImageCache::ins().put(found->second, shadowPath);
        shadows.erase(found);
    }
    Engine::Tween shrink = Engine::scaleTo(e.presentation.root, shrinkScale, shrinkSeconds);
    emitAt("Game/Effect/Combine/Rainbow_Disappear", positionOf(e));
    return shrink;
}

Engine::Sequence playDisappear2(Entity& e) {
    const Engine::NodeRef view = e.presentation.root;
    // Swelling takes 0.3 seconds and vanishing 0.2, so the caller's completion comes after half a
    // second. The effect below starts with the swelling, not after it.
    Engine::Sequence ending = Engine::sequence(MapNode::ins().root)
                                  .then(Engine::scaleTo(view, swellScale, swellSeconds))
                                  .then(Engine::scaleTo(view, vanishScale, vanishSeconds));
    emitAt("Game/Effect/Combine/Rainbow_Disappear", positionOf(e));
    return ending;
}

} // namespace GameMt::RainbowPresentationCtrl
