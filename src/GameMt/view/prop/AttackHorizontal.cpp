#include "GameMt/view/prop/AttackHorizontal.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/prop/PropHit.h"

namespace GameMt {

namespace {
constexpr float firstHitSeconds = 0.02f;
constexpr float hitIntervalSeconds = 0.08f;
/// The beam starts this far left of the canvas and travels the canvas's width and twice as far again.
constexpr float startOutside = 100;
constexpr float travelBeyond = 1000;
constexpr float beamSpeed = 1500;
constexpr float beamLingerSeconds = 5;
} // namespace

void AttackHorizontal::exe(Cell& cell) {
    PropHit::track("AttackH");
    presentation2(cell);
    Engine::Sequence hits = Engine::sequence(MapNode::ins().root).wait(firstHitSeconds);
    const int y = cell.coord.y;
    for (int x = 0; x < Map::ins().mapWidth; ++x)
        hits = hits.call([x, y] { PropHit::exeWithPush(*MapHelper::getCell(x, y)); }).wait(hitIntervalSeconds);
    // The eased sequence makes the beam's hits come slowly at first and fast at the far end.
    hits.call([] { Flow::ins().exe(); }).ease(Engine::Ease::InSine);
}

void AttackHorizontal::presentation2(Cell& cell) {
    Sound::ins().propAttackH();
    const EffectRef beam = EffectEmitter::emit("Game/Effect/Prop/AttackH6", false);
    if (!beam) return;
    const Engine::NodeRef parent = MapNode::ins().effect2;
    const Engine::NodeRef node = beam->root;
    node->setParent(parent);
    const Engine::Vec3 p = getPos(cell, parent);
    node->setPosition(p);
    const float width = PropHit::canvasSize().x;
    const float seconds = glm::length(Engine::Vec3(width + travelBeyond - p.x, -p.y, -p.z)) / beamSpeed;
    Engine::moveBy(node, {width + travelBeyond, 0, 0}, seconds).ease(Engine::Ease::InSine).onComplete([node] {
        Engine::after(node, beamLingerSeconds, [node] { node->destroy(); });
    });
}

Engine::Vec3 AttackHorizontal::getPos(const Cell& cell, const Engine::NodeRef& parent) {
    const Engine::Vec3 at = PropHit::cellPos(cell, parent);
    return {-(PropHit::canvasSize().x / 2 + startOutside), at.y, at.z};
}

} // namespace GameMt
