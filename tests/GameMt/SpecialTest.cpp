/*
 * Resets the state that special pieces share and plays single rounds with them. `fresh` empties
 * the board, the queues, the view hooks and the registered steps, so a test has to register the
 * steps it needs afterwards. `fire` does so itself: it sets the pieces off, registers the steps,
 * starts the round and lets time pass.
 */
#include "GameMt/SpecialTest.h"

#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallenVSys.h"
#include "GameMt/rules/feed/ConveyorSys.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/hint/Rearrange.h"
#include "GameMt/rules/special/SysBomb.h"
#include "GameMt/rules/special/SysRainbow.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/RainbowViews.h"

using namespace GameMt;

void SpecialTest::fresh() {
    Map::ins().clear();
    Map::ins().init();
    MgrBomb::ins().data.clear();
    MgrGun::ins().data.clear();
    MgrRainbow::ins().data.clear();
    BombOrderCalc::ins().clear();
    HitViews::ins() = {};
    RainbowViews::ins() = {};
    // Drops the registered steps as well, so systems initialised before this call no longer take
    // part in a round.
    EliminateFlow::Systems::ins() = {};
}

void SpecialTest::unbindFlow() {
    EliminateFlow::onComplete = nullptr;
    FallenVSys::onComplete = nullptr;
    Flow1::onComplete = nullptr;
    Fall::ins().onComplete = nullptr;
    ConveyorSys::onComplete = nullptr;
    Rearrange::onComplete = nullptr;
}

void SpecialTest::cover(int x, int y) {
    Entity& cover = *EntityCache::ins().get("Cover_001");
    at(x, y).entityLayers.push_back(&cover);
    cover.cell = &at(x, y);
    // The layer was pushed by hand, so the lock state has to be brought up to date for this cell.
    LockLower::update(at(x, y));
}

int SpecialTest::fire(const std::vector<Coord>& specials, bool rainbows) {
    // The pieces are set off before the round starts, so that they belong to the same round.
    for (const Coord special : specials) EXPECT_TRUE(ActivateCombine::exe(at(special.x, special.y)));
    int completed = 0;
    EliminateFlow::init();
    SysBomb::init();
    if (rainbows) SysRainbow::init();
    // Bound before the start, because a round with nothing to do completes within `exe`.
    EliminateFlow::onComplete = [&] { ++completed; };
    EliminateFlow::exe();
    // The time is a limit, not a wait for the end: a round that takes longer returns 0, and one
    // that reports its end twice returns 2.
    runFor(3);
    return completed;
}
