/*
 * Plays the forming of a special as three overlapping shows: an effect chosen by the new piece's
 * skill, the old pieces gliding to one point, and the new piece popping up there. None waits for
 * another; they fit together only through their durations, so a change to one delay or glide
 * shifts the whole. Old pieces go to the entity cache on arrival, after which their pointers must
 * no longer be used.
 */
#include "GameMt/view/special/CombinePresentation.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"

namespace GameMt::CombinePresentation {

namespace {

constexpr const char* lightPath = "General/CombineLight";
constexpr float lightFadeDelay = 0.2f;
constexpr float lightFadeSeconds = 0.2f;
constexpr float appearStartScale = 0.2f;
constexpr float popDelay = 0.1f;
constexpr float popScale = 2;
constexpr float popSeconds = 0.3f;
constexpr float settleSeconds = 0.2f;

void emitAt(const char* path, Engine::Vec3 pos, bool mirrored = false) {
    const EffectRef effect = EffectEmitter::emit(path, true);
    if (!effect) return;
    effect->root->setPosition(pos);
    // A pooled effect may come back mirrored from its last play.
    Engine::Vec3 scale = effect->root->scale();
    // The sign is set both ways from the absolute value, so -1 becomes 1 for a plain play and the
    // size itself is kept.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    effect->root->setScale(scale);
}

} // namespace

// The new piece comes last so that its move to the front puts it above the pieces already raised
// by the gathering.
void exe(const std::vector<Entity*>& entities, Entity& entity, Engine::Vec3 pos) {
    effect(entity, pos);
    aggregate(entities, pos);
    showEntity(entity, pos);
}

void effect(const Entity& entity, Engine::Vec3 pos) {
    switch (entity.skill.type) {
    case SkillType::BombH:
    case SkillType::BombV: emitAt("Game/Effect/Combine/CombineAppear006", pos, Rnd2::ins().range(0, 2) == 1); break;
    case SkillType::BombArea: emitAt("Game/Effect/Combine/CombineAppear001", pos); break;
    case SkillType::Flyer: emitAt("Game/Effect/Combine/CombineAppear003", pos); break;
    case SkillType::Rainbow:
        emitAt("Game/Effect/Combine/CombineAppear002", pos);
        emitAt("Game/Effect/Combine/CombineAppear005", pos);
        break;
    default: break;
    }
}

void aggregate(const std::vector<Entity*>& entities, Engine::Vec3 pos) {
    const Engine::NodeRef board = MapNode::ins().root;
    // The view is read without a check, so the listed pieces must all have one. An empty list just
    // shows no gathering.
    for (Entity* piece : entities) {
        const Engine::NodeRef view = piece->presentation.root;
        if (const Engine::Ref<Engine::Image> light = ImageCache::ins().get(lightPath)) {
            light->node()->setParent(MapNode::ins().entityLayer0);
            light->node()->setPosition(view->position());
            // The light flies beside its piece as a separate image and returns to the pool when it
            // arrives.
            Engine::sequence(board).then(Engine::moveTo(light->node(), pos, glideSeconds)).call([light] {
                ImageCache::ins().put(light, lightPath);
            });
            // The fade starts at 0.2 and ends at 0.4 seconds, just as the glide does, so the light
            // is gone when it reaches the meeting point.
            Engine::sequence(board).wait(lightFadeDelay).then(Engine::fadeTo(light, 0, lightFadeSeconds));
        }
        view->moveToFront();
        Engine::moveTo(view, Engine::Vec2(pos), glideSeconds).onComplete([piece, view] {
            // Hidden before it is cached, so that a spent piece doesn't stay visible under the new
            // one.
            view->setActive(false);
            EntityCache::ins().put(*piece);
        });
    }
}

void showEntity(Entity& entity, Engine::Vec3 pos) {
    const EffectRef light = EffectEmitter::emit("Game/Effect/Combine/CombineAppear007", true);
    if (light) {
        light->root->setParent(MapNode::ins().entityLayer0);
        light->root->setPosition(pos);
    }
    const Engine::NodeRef view = entity.presentation.root;
    view->setActive(true);
    view->setParent(MapNode::ins().entityLayer0);
    // Over the pieces that gather into it, which may share its layer already.
    view->moveToFront();
    view->setPosition(Engine::Vec2(pos));
    view->setScale(appearStartScale);
    // After 0.1 seconds of waiting the piece grows to 2, which it reaches at 0.4 seconds, the
    // moment the old pieces arrive. It is back at 1 after 0.6 seconds.
    Engine::sequence(MapNode::ins().root)
        .wait(popDelay)
        .then(Engine::scaleTo(view, popScale, popSeconds))
        .then(Engine::scaleTo(view, 1, settleSeconds));
    EntityPresentationCtrl::appear(entity);
}

} // namespace GameMt::CombinePresentation
