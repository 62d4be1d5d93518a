#include "GameMt/rules/special/SysBomb.h"

#include <algorithm>
#include <utility>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/fall/EntityPush.h"
#include "GameMt/view/BombViews.h"

namespace GameMt {

Engine::Action SysBomb::onComplete;
Engine::Action BombOrderElim::onComplete;

namespace {

bool pooled(const Entity& entity) {
    const auto pool = EntityCache::ins().data.find(entity.kindId);
    return pool != EntityCache::ins().data.end() && std::ranges::find(pool->second, &entity) != pool->second.end();
}

void complete() {
    // The round binds the hook anew when the bombs fire again from inside it.
    if (const Engine::Action done = SysBomb::onComplete) done();
}

} // namespace

void SysBomb::init() {
    EliminateFlow::Systems::ins().bomb = [](const Engine::Action& done) {
        onComplete = done;
        update();
    };
}

void SysBomb::update() {
    BombOrderCalc& calc = BombOrderCalc::ins();
    // Planning reads the board, and the queue may grow from the waves' hits.
    const std::vector<Entity*> bombs = std::exchange(MgrBomb::ins().data, {});
    if (bombs.empty() && calc.q.empty()) {
        complete();
        return;
    }
    for (Entity* bomb : bombs) {
        if (bomb->cell) {
            calc.add(*bomb->cell, bomb->skill.type);
            EntityCellRelation::unbind(*bomb);
        }
        if (!pooled(*bomb)) EntityCache::ins().put(*bomb);
    }
    const BombLayers& layers = calc.exe();
    BombOrderElim::onComplete = complete;
    BombOrderElim::exe(layers);
}

void BombOrderElim::exe(const BombLayers& layers) {
    // The sequence keeps its own copy: the planner's result is overwritten by the next run.
    auto waves = std::make_shared<const BombLayers>(layers);
    Engine::Sequence timeline = Engine::sequence();
    for (size_t i = 0; i < waves->size(); ++i) {
        if (i > 0) timeline.wait(waveIntervalSeconds);
        timeline.call([waves, i] { exe((*waves)[i], static_cast<int>(i)); });
    }
    timeline.wait(tailSeconds).call([] {
        if (const Engine::Action done = onComplete) done();
    });
}

void BombOrderElim::exe(const std::vector<BombOrderItem>& layer, int layerIdx) {
    for (const BombOrderItem& item : layer) handleCell(item, layerIdx);
}

void BombOrderElim::handleCell(const BombOrderItem& item, int layerIdx) {
    Cell& cell = *item.cell;
    EntityPush::exe4(cell);
    const BombViews& views = BombViews::ins();
    if (views.floorLight) views.floorLight(cell, layerIdx);
    if (item.skillType != SkillType::None && views.blast) views.blast(item.skillType, cell);
    // Bombs are hit rather than set off: the planner has already chained them.
    if (cell.entityLayers.empty() && ActivateCombine::excludeBomb(cell)) return;
    Attack::exe(&cell, {AttackType::Bomb, item.id});
}

} // namespace GameMt
