/*
 * Spends the moves left, one plain piece each, and swaps every chosen piece for a random special.
 * `exe` picks the pieces and schedules `leave` for each at intervals; `leave` spends the move and
 * starts the flight, and `landed` makes the swap. The last landing calls `onComplete`. The state
 * is shared, so one conversion runs at a time.
 */
#include "GameMt/rules/settle/StepTransition.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/StepTransitionViews.h"

namespace GameMt {

Engine::Action StepTransition::onComplete;
// The number chosen by the latest `exe`, set before the first flight leaves.
int StepTransition::converted = 0;

namespace {

/// The running conversion; empty when idle.
Engine::Sequence seq;
bool converting = false;
// Flights not yet landed, including those still to leave.
int outstanding = 0;

void complete() {
    // The hook may bind itself anew while it runs.
    if (const Engine::Action done = StepTransition::onComplete) done();
}

void landed(Entity& piece) {
    // A flight that outlived a skip does not land.
    if (!converting) return;
    StepTransition::onComplete_fly(piece);
    if (--outstanding > 0) return;
    // The state is cleared before the hook runs, because the hook may start the next conversion.
    converting = false;
    seq = {};
    complete();
}

void leave(Entity& piece) {
    StepTransitionViews& views = StepTransitionViews::ins();
    // The move is spent at take-off, so the counter drops before the piece changes.
    --PlayerMgr::ins().local.step.current;
    if (views.stepRefresh) views.stepRefresh();
    const Engine::Action arrived = [&piece] { landed(piece); };
    if (views.fly)
        views.fly(piece, arrived);
    else
        arrived();
}

void coinArrived() {
    if (StepTransitionViews::ins().coinLanded) StepTransitionViews::ins().coinLanded();
    CoinAdd::ins().add();
}

} // namespace

void StepTransition::exe() {
    converted = 0;
    const int steps = PlayerMgr::ins().local.step.current;
    if (steps <= 0) {
        complete();
        return;
    }
    std::vector<Entity*> pieces;
    MapTraversal::allCells([&pieces](Cell& cell) {
        if (cell.entity && cell.entity->skill.type == SkillType::Base) pieces.push_back(cell.entity);
    });
    Shuffle::exe(pieces);
    // Taking the first n after the shuffle gives distinct random pieces. With 5 moves and 3 plain
    // pieces, n is 3 and 2 moves remain.
    const int n = std::min(steps, static_cast<int>(pieces.size()));
    converted = n;
    // With no plain piece no flight would ever land to complete the conversion.
    if (n == 0) {
        complete();
        return;
    }
    // Holds the full count from the start, so an early landing cannot end the conversion while
    // others have yet to leave.
    outstanding = n;
    converting = true;
    seq = Engine::sequence(MapNode::ins().root);
    for (int i = 0; i < n; ++i) {
        Entity* piece = pieces[static_cast<size_t>(i)];
        seq = seq.call([piece] { leave(*piece); });
        if (i + 1 < n) seq = seq.wait(intervalSeconds);
    }
}

// Does not call `onComplete`. Pieces that have not left stay plain and their moves stay unspent.
void StepTransition::stop() {
    if (!converting) return;
    converting = false;
    seq.kill();
    seq = {};
    if (StepTransitionViews::ins().clearAll) StepTransitionViews::ins().clearAll();
}

bool StepTransition::isRunning() { return converting; }

void StepTransition::onComplete_fly(Entity& e) {
    StepTransitionViews& views = StepTransitionViews::ins();
    Entity* eNew = randomEntity();
    // Without a new piece the old one stays, and neither sound nor coin follows.
    if (!eNew) return;
    replace(e, *eNew);
    if (views.landSound) views.landSound();
    if (!StettleParam::ins().awardCoin) return;
    if (views.coinFly)
        views.coinFly(*eNew, coinArrived);
    else
        coinArrived();
}

Entity* StepTransition::randomEntity() {
    const int r = RndLogic::ins().range(0, static_cast<int>(ids.size()));
    return EntityFactory::create(std::string(ids[static_cast<size_t>(r)]));
}

void StepTransition::replace(Entity& e, Entity& eNew) {
    // Read before the unbind, which parts the piece from its cell.
    Cell* cell = e.cell;
    EntityCellRelation::unbind(e);
    EntityCache::ins().put(e);
    if (!cell) return;
    EntityCellRelation::bind(eNew, *cell);
    if (StepTransitionViews::ins().replace) StepTransitionViews::ins().replace(eNew);
    ActivateCombine::exe(&eNew);
}

} // namespace GameMt
