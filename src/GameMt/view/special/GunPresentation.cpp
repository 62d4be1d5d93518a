/*
 * Animates a flyer from launch to landing: the arched flight, its sound, a shadow on a straight
 * line below, and lights and bursts at cells. Path length over speed gives one duration, which the
 * growth and the shadow share, so that they end together with the flight. During its flight the
 * flyer sits in the effect layer, above the board's pieces, and it rejoins the piece layer on
 * landing. A second, plainer flight moves any given node with fixed rises and leaves the landing
 * to its caller.
 */
#include "GameMt/view/special/GunPresentation.h"

#include "Common/effects/Bezier.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt {

namespace {

constexpr const char* tileLight = "Map/TileLight";
constexpr const char* shadowPath = "General/EntityShadow";
constexpr int flyerPathPoints = 5;
constexpr int carrierPathPoints = 10;
/// The flyer's arc rises by a random height in this range (units) over each of its two control points.
constexpr int flyerRiseMin = 100, flyerRiseEnd = 200;
constexpr float carrierRise1 = 300, carrierRise2 = 250;
/// Where along the way the control points stand.
constexpr float control1At = 0.2f, control2At = 0.7f;
constexpr float flyerGrowScale = 2;
constexpr float carrierGrowScale = 1.5f;
constexpr float shadowShrinkScale = 0.8f;
/// Fractions of a flight: growing, holding, shrinking back.
constexpr float growPart = 0.2f, holdPart = 0.5f, shrinkPart = 0.3f;
constexpr float lightHoldSeconds = 0.5f;
constexpr float lightOutSeconds = 1.5f;
constexpr float carriedBoardSeconds = 0.3f;

Engine::Tween follow(const Engine::NodeRef& node, const std::vector<Engine::Vec3>& points, float seconds) {
    return Engine::moveAlong(node, points, seconds).ease(Engine::Ease::Linear);
}

/// Stops the fly sound only while it still plays: its source may have gone on to another sound.
void stopFlySound(const Ox::Audio2::SourceRef& source, const Engine::AudioClipRef& clip) {
    // The clip is compared because a source can be reused: if it already plays something else,
    // stopping it would cut off that sound.
    if (source && source->clip == clip && source->isPlaying()) source->stop();
}

} // namespace

// The entity must have a view, since its position is the start of the flight; the target is in the
// same frame. An empty callback is allowed.
void GunPresentation::move(Entity& e, Engine::Vec3 pos, const Engine::Action& onComplete) {
    const Ox::Audio2::SourceRef flySound = Sound::ins().gunFly();
    // Remembered at take-off, because by the landing the source may hold a different clip.
    const Engine::AudioClipRef flyClip = flySound ? flySound->clip : nullptr;
    EntityAnimPlay::fly(e);
    const Engine::NodeRef view = e.presentation.root;
    const Engine::Vec3 start = view->position();
    const Engine::Vec3 d = pos - start;
    const float rise1 = static_cast<float>(Rnd2::ins().range(flyerRiseMin, flyerRiseEnd));
    const float rise2 = static_cast<float>(Rnd2::ins().range(flyerRiseMin, flyerRiseEnd));
    // For a way of 500 units to the right with rises of 120 and 180, the control points stand at
    // (100, 120) and (350, 180) from the start. Two separate draws keep the flights from looking
    // alike.
    const auto path =
        Common::Bezier::Bezier3Path(start, start + control1At * d + Engine::Vec3(0, rise1, 0),
                                    start + control2At * d + Engine::Vec3(0, rise2, 0), pos, flyerPathPoints);
    const float duration = Common::BezierHelper::getPathLen(path) / flySpeed;

    follow(view, path, duration).ease(Engine::Ease::InSine).onComplete([onComplete, view, flySound, flyClip] {
        // The callback runs first, while the view is still in the effect layer; the view's parent
        // changes only afterwards.
        if (onComplete) onComplete();
        view->setParent(MapNode::ins().entityLayer0, Engine::Keep::World);
        stopFlySound(flySound, flyClip);
    });
    // The same duration and easing as the flyer's, so the shadow speeds up with it and arrives at
    // the same time.
    CarrierPresentationCtrl::shadowMove(start, pos, duration).ease(Engine::Ease::InSine);
    // Keeping the world position prevents a jump as the layer changes.
    view->setParent(MapNode::ins().effect, Engine::Keep::World);
    view->moveToFront();
    // For a flight of 1 second the view grows to 2 in 0.2 seconds, holds for 0.5 and is back at 1
    // in the last 0.3.
    Engine::sequence(MapNode::ins().root)
        .then(Engine::scaleTo(view, flyerGrowScale, growPart * duration))
        .wait(holdPart * duration)
        .then(Engine::scaleTo(view, 1, shrinkPart * duration))
        .ease(Engine::Ease::InSine);
}

void GunPresentation::takeoff(Cell& cell, int i) {
    const EffectRef effect = EffectEmitter::emit("Game/Effect/Combine/GunAttack", true);
    if (!effect) return;
    effect->root->moveToBack();
    effect->root->setPosition(cell.presentation.localPos);
    // The index counts quarter turns, so 3 gives 270 degrees.
    effect->root->setAngle(static_cast<float>(i) * 90);
}

// No position is set here: the caller places the returned node, and must expect an empty one when
// there is no image. After 2 seconds the image is back in the pool, so the node must not be kept
// longer.
Engine::NodeRef GunPresentation::floorLight() {
    const Engine::Ref<Engine::Image> light = ImageCache::ins().get(tileLight);
    if (!light) return {};
    light->node()->setParent(MapNode::ins().effectFloor);
    Engine::sequence(MapNode::ins().root)
        .then(Engine::fadeTo(light, 1, lightHoldSeconds))
        .then(Engine::fadeTo(light, 0, lightOutSeconds))
        .call([light] { ImageCache::ins().put(light, tileLight); });
    return light->node();
}

void GunPresentation::handleCarried1(Entity& gun) {
    Entity* carried = gun.skill.carried;
    if (!carried) return;
    // Done before the view and seat are looked up, so an area bomb is activated even when it
    // cannot be moved aboard.
    if (carried->skill.type == SkillType::BombArea) EntityAnimPlay::activate(*carried);
    if (!carried->presentation.root) return;
    const Engine::NodeRef seat = gun.presentation.root->tryFind("Carried");
    if (!seat) return;
    const Engine::NodeRef view = carried->presentation.root;
    // The world position is kept so that the piece starts from where it is seen, then slides to
    // the seat's origin; from here on it moves with the gun.
    view->setParent(seat, Engine::Keep::World);
    Engine::moveTo(view, Engine::Vec3(0), carriedBoardSeconds);
}

// The node keeps its parent, and the returned flight is for the caller to chain the landing on.
// Over 1000 units to the right the control points are (200, 300) and (700, 250) from the start, so
// the arc is steepest early.
Engine::Tween CarrierPresentationCtrl::move(const Engine::NodeRef& trans, Engine::Vec3 pos1, Engine::Vec3 pos2) {
    const Engine::Vec3 d = pos2 - pos1;
    const auto path =
        Common::Bezier::Bezier3Path(pos1, pos1 + control1At * d + Engine::Vec3(0, carrierRise1, 0),
                                    pos1 + control2At * d + Engine::Vec3(0, carrierRise2, 0), pos2, carrierPathPoints);
    const float duration = Common::BezierHelper::getPathLen(path) / flySpeed;
    Engine::Tween flight = follow(trans, path, duration);
    // There is no hold here: growth takes the first 0.7 of the flight and shrinking the last 0.3.
    Engine::sequence(MapNode::ins().entityLayer0)
        .then(Engine::scaleTo(trans, carrierGrowScale, (growPart + holdPart) * duration))
        .then(Engine::scaleTo(trans, 1, shrinkPart * duration));
    shadowMove(pos1, pos2, duration);
    return flight;
}

Engine::Tween CarrierPresentationCtrl::shadowMove(Engine::Vec3 pos1, Engine::Vec3 pos2, float duration) {
    const Engine::Ref<Engine::Image> shadow = ImageCache::ins().get(shadowPath);
    if (!shadow) return {};
    const Engine::NodeRef node = shadow->node();
    node->setParent(MapNode::ins().effect);
    node->setPosition(pos1);
    // The shadow keeps its size for 0.7 of the way and shrinks while the flyer comes down, so both
    // changes end at the landing.
    Engine::sequence(MapNode::ins().root)
        .wait((growPart + holdPart) * duration)
        .then(Engine::scaleTo(node, shadowShrinkScale, shrinkPart * duration));
    // Straight from start to end, without the arc's rise, which makes the flyer seem to lift off
    // its shadow. The image is pooled on arrival.
    return Engine::moveTo(node, pos2, duration).onComplete([shadow] { ImageCache::ins().put(shadow, shadowPath); });
}

} // namespace GameMt
