/*
 * Turns a bomb's skill type into effects, sounds and board shakes at one cell, started and left to
 * run on their own. Line bombs combine two opposite beams with a burst at the cell, and the cross
 * is simply both lines. Positions are the cell's local position, used unchanged under several
 * layers, so those layers must share the board's frame. An effect that cannot be emitted is
 * skipped, while its sound and shake still play.
 */
#include "GameMt/view/special/BombPresentation.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/board/BoardReactions.h"

namespace GameMt::BombPresentation {

namespace {

constexpr const char* blastPath = "Game/Effect/Combine/Blast";
constexpr const char* bombDiePath = "Game/Effect/Combine/BombDie";
constexpr const char* bulletPath = "Game/Effect/Combine/Bullet";
constexpr const char* tileLight = "Map/TileLight";
/// Two area bombs draw their blast smaller than one does: the great blast around it is the rules' waves.
constexpr float bombBombScale = 0.7f;
constexpr float lightInSeconds = 0.2f;
constexpr float lightOutSecondsPerWave = 0.2f;
constexpr int fullTurnDegrees = 360;

Engine::Vec3 boardPos(const Cell& cell) { return cell.presentation.localPos; }

float randomTurn() { return static_cast<float>(Rnd2::ins().range(0, fullTurnDegrees)); }

/// Under the effect layer, below the other effects, turned at random.
void placeBlast(const EffectRef& effect, const Cell& cell) {
    // The parent is set first, because the back of the order is meant among the effect layer's
    // children.
    effect->root->setParent(MapNode::ins().effect);
    effect->root->moveToBack();
    effect->root->setPosition(boardPos(cell));
    effect->root->setAngle(randomTurn());
}

// The distance is covered over the whole duration, so the two must be changed together to keep the
// pace: 2000 units in about 2.86 seconds is 700 a second.
void beam(const Cell& cell, Engine::Vec3 distance, Engine::Vec3 rotation, float duration) {
    const EffectRef bullet = EffectEmitter::emit(bulletPath, true);
    if (!bullet) return;
    bullet->root->setParent(MapNode::ins().effect2);
    bullet->root->setPosition(boardPos(cell));
    bullet->root->setRotation(rotation);
    Engine::moveBy(bullet->root, distance, duration).ease(Engine::Ease::Linear);
}

void bombDie(const Cell& cell, float angle) {
    const EffectRef effect = EffectEmitter::emit(bombDiePath, true);
    if (!effect) return;
    effect->root->setParent(MapNode::ins().effect);
    effect->root->moveToFront();
    effect->root->setPosition(boardPos(cell));
    effect->root->setAngle(angle);
}

} // namespace

void exe(SkillType skillType, Cell& cell) {
    switch (skillType) {
    case SkillType::BombV: bombV(cell, beamLength, beamSeconds); break;
    case SkillType::BombH: bombH(cell, beamLength, beamSeconds); break;
    case SkillType::BombCross:
        bombV(cell, beamLength, beamSeconds);
        bombH(cell, beamLength, beamSeconds);
        break;
    case SkillType::BombArea:
        if (const EffectRef effect = EffectEmitter::emit(blastPath, true)) placeBlast(effect, cell);
        Sound::ins().bomb2();
        BoardShake::exe1();
        break;
    // The full blast has only sound and shake here; the cell is not used.
    case SkillType::BombFull:
        Sound::ins().rainbowAndRainbowExplosion();
        BoardShake::exe3();
        break;
    default: break;
    }
}

// The bullet faces left when unrotated, so -90 degrees about z points it up and 90 points it down.
// The rotation only turns the picture; the distance sets the way it moves.
void bombV(Cell& cell, float len, float duration) {
    bombDie(cell, 90);
    beam(cell, {0, len, 0}, {0, 0, -90}, duration);
    beam(cell, {0, -len, 0}, {0, 0, 90}, duration);
    Sound::ins().bomb();
}

void bombH(Cell& cell, float len, float duration) {
    bombDie(cell, 0);
    // Half a turn about y mirrors the left-facing bullet to the right.
    beam(cell, {len, 0, 0}, {0, 180, 0}, duration);
    beam(cell, {-len, 0, 0}, {0, 0, 0}, duration);
    Sound::ins().bomb();
}

void bombBomb(Cell& cell) {
    if (const EffectRef effect = EffectEmitter::emit(blastPath, false)) {
        // Kept to be restored before the effect returns to the cache; otherwise its next use, as a
        // single area blast, would start at the reduced scale.
        const Engine::Vec3 normalScale = effect->root->scale();
        effect->root->setScale({bombBombScale, bombBombScale, normalScale.z});
        placeBlast(effect, cell);
        // This effect is put back by hand once its time has passed. The absolute value lets a
        // duration stored as negative still give a real wait.
        Engine::after({}, std::abs(effect->duration), [effect, normalScale] {
            effect->root->setActive(false);
            effect->root->setScale(normalScale);
            // Last, after hiding and rescaling, since the cache may hand the effect out again from
            // here on.
            EffectCache::ins().put(effect);
        });
    }
    Sound::ins().bomb2();
    BoardShake::exe2();
}

void floorLight(Cell& cell, int layerIdx) {
    if (!cell.presentation.root) return;
    const Engine::Ref<Engine::Image> light = ImageCache::ins().get(tileLight);
    if (!light) return;
    // Starts invisible whatever alpha the pooled image was left with, so the fade-in always runs
    // from 0.
    light->color.a = 0;
    const Engine::NodeRef node = light->node();
    node->setParent(MapNode::ins().effectFloor);
    node->setPosition(cell.presentation.localPos);
    // Wave 0 fades out over 0.4 seconds and wave 3 over 1 second, so with the fade-in they last
    // 0.6 and 1.2 seconds. The image is pooled only after the fade-out.
    Engine::sequence(MapNode::ins().root)
        .then(Engine::fadeTo(light, 1, lightInSeconds))
        .then(Engine::fadeTo(light, 0, static_cast<float>(layerIdx + 2) * lightOutSecondsPerWave))
        .call([light] { ImageCache::ins().put(light, tileLight); });
}

} // namespace GameMt::BombPresentation
