/*
 * Shows what the rules have done to a piece, and builds and places its view. A hit is handled
 * after the hit points have dropped: a dead piece goes to die, a living one gets its hurt states,
 * sound and effects. Effects and sounds come from optional tables on the piece, and a missing
 * entry is simply not played. A view is made by create, which leaves its position to place.
 */
#include "GameMt/view/piece/EntityPresentationCtrl.h"

#include "Engine/core/Log.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt {

namespace {

constexpr const char* BombAppearEffect = "Game/Effect/Combine/BombAppear";
constexpr const char* IconFolder = "Game/Entity/Icon/";
constexpr float ColumnTurnDegrees = 90;

/// Plays an effect under the board's effect layer where the piece's view stands.
void emitAtView(const std::string& path, const Entity& e) {
    const EffectRef effect = EffectEmitter::emit(path, true);
    const Engine::NodeRef& view = e.presentation.root;
    if (!effect || !view) return;
    if (MapNode::ins().effect) effect->root->setParent(MapNode::ins().effect, Engine::Keep::Local);
    // The view's local position is used unchanged under another parent, which relies on the effect
    // layer and the piece layer sharing origin and scale.
    effect->root->setPosition(view->position());
}

} // namespace

void EntityPresentationCtrl::underattack(const std::vector<Entity*>& entities) {
    for (Entity* e : entities)
        if (e) underattack(*e);
}

void EntityPresentationCtrl::underattack(Entity& e) {
    // Death replaces the hurt reaction entirely, so a last hit plays no hurt state or hurt effect.
    if (e.life.isDead()) {
        die(e);
        return;
    }
    EntityAnimPlay::hurt(e);
    EntityAnimPlay::hp(e);
    EntityAnimPlay::shake(e);
    underattackSound(e);
    const auto& effect = e.presentation.effect;
    if (!effect) return;
    // Keyed by the hit points that remain: a hit from 3 to 2 looks up 2.
    if (const auto hpEffect = effect->hp.find(e.life.hp); hpEffect != effect->hp.end()) emitAtView(hpEffect->second, e);
    const Engine::NodeRef& view = e.presentation.root;
    const auto shed = effect->data.find("DiePart");
    // The part numbered one above the remaining hit points is the one just lost: after a hit from
    // 3 to 2, Part/3 has to exist for the shedding effects to play. A hit that costs several
    // points still tests one part only.
    if (view && shed != effect->data.end() && view->tryFind("Part/" + std::to_string(e.life.hp + 1))) {
        for (const std::string& path : shed->second) emitAtView(path, e);
        Engine::Log::info("播放子元素死亡动画");
    }
}

void EntityPresentationCtrl::die(Entity& e) {
    if (e.presentation.effect)
        for (const std::string& path : e.presentation.effect->die) emitAtView(path, e);
    if (const Engine::NodeRef& view = e.presentation.root) {
        // Tweens are stopped first so that a glide or bob does not run on while the view is
        // hidden. The view is only switched off, and the piece keeps it.
        EntityReset::killTweens(e);
        view->setActive(false);
    }
    dieSound(e);
}

void EntityPresentationCtrl::underattackSound(const Entity& e) {
    const auto& sound = e.presentation.sound;
    if (!sound) return;
    // A clip for the exact remaining hit points wins over the general hurt clip.
    if (const auto clip = sound->hp.find(e.life.hp); clip != sound->hp.end())
        Sound::ins().play(clip->second);
    else if (sound->getHurt)
        Sound::ins().play(*sound->getHurt);
}

void EntityPresentationCtrl::dieSound(const Entity& e) {
    const auto& sound = e.presentation.sound;
    if (!sound) return;
    // A kind without a death clip of its own falls back to its hurt clip.
    if (sound->die)
        Sound::ins().play(*sound->die);
    else if (sound->getHurt)
        Sound::ins().play(*sound->getHurt);
}

void EntityPresentationCtrl::appear(Entity& e) {
    const SkillType skill = e.skill.type;
    if ((skill == SkillType::BombV || skill == SkillType::BombH) && e.presentation.root) {
        if (const EffectRef flash = EffectEmitter::emit(BombAppearEffect, true)) {
            // As a child of the piece the flash follows it if it moves. The same effect serves
            // both bombs, turned by 90 degrees for BombV.
            flash->root->setParent(e.presentation.root, Engine::Keep::Local);
            flash->root->setPosition(Engine::Vec3(0));
            flash->root->setAngle(skill == SkillType::BombV ? ColumnTurnDegrees : 0);
        }
    }
    EntityAnimPlay::appear(e);
}

const Engine::Sprite* EntityIcon::get(const std::string& id) {
    // The picture in the piece's own prefab comes first; the icon folder is tried when there is no
    // prefab, image or sprite, and null means neither had one.
    if (const Engine::NodeRef view = EntityFactory::getPretentationPrefab(id))
        if (const auto image = view->firstBelow<Engine::Image>(); image && image->sprite) return image->sprite;
    const std::string icon = IconFolder + id;
    return Engine::Sprites::exists(icon) ? Engine::Sprites::get(icon) : nullptr;
}

void EntityView::create(Entity& e, const std::string& loadPath) {
    if (loadPath.empty()) return;
    const Engine::NodeRef prefab = ResMgr::getGo(loadPath);
    if (!prefab) return;
    EntityPresentation& view = e.presentation;
    // While a level loads, the layer may still be the last level's; the board's drawing places the view.
    const Engine::NodeRef& layer = MapNode::ins().entityLayer0;
    // Nothing in the presentation changes before this point, so an empty path or a missing prefab
    // leaves it as it was.
    view.root = prefab->copy(layer ? layer : Engine::NodeRef());
    view.root->setScale(1.0f);
    view.main = view.root->tryFind("Main");
    if (view.main) {
        view.animator = view.main->tryGet<Engine::Animator>();
        if (const Engine::NodeRef bones = view.main->tryFind("Skeleton"))
            view.skeletonGraphic = bones->tryGet<Engine::Animator>();
    }
    // Last, because both calls work through the root, animator and skeleton found above.
    EntityAnimPlay::idle(e);
    EntityAnimPlay::hp(e);
}

void EntityView::reuse(Entity& e) {
    // Brings the states back in line with the piece's current hit points; position and visibility
    // stay as they are.
    EntityAnimPlay::idle(e);
    EntityAnimPlay::hp(e);
}

void EntityView::place(Entity& e) {
    const Engine::NodeRef& view = e.presentation.root;
    if (!view || !e.cell) return;
    // A view may still sit under another parent, such as an emitter's mask. The layer has to be
    // set before the position, which is local to it.
    if (MapNode::ins().entityLayer0 && view->parent() != MapNode::ins().entityLayer0)
        view->setParent(MapNode::ins().entityLayer0, Engine::Keep::Local);
    view->setPosition(e.cell->presentation.localPos);
}

} // namespace GameMt
