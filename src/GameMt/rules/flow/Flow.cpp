/*
 * Drives a move as a chain of completion callbacks. An elimination round leads to the collection
 * of fallen pieces, then after a short delay to the fall loop. If something fell, the belts get
 * their turn and another elimination round follows; if nothing fell, the move is complete and is
 * judged. A level still under way gets a hint search, which ends in an undo snapshot, a reshuffle
 * that runs as a new move, or the dead-end notice. The callbacks are bound at level start and must
 * be in place before the first move.
 */
#include "GameMt/rules/flow/Flow.h"

#include "Common/account/Account.h"
#include "Common/services/Tracking.h"
#include "Engine/core/Log.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/elim/EliminateFoundation.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallenVSys.h"
#include "GameMt/rules/feed/ConveyorSys.h"
#include "GameMt/rules/flow/Flights.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/hint/HintSearch.h"
#include "GameMt/rules/hint/Rearrange.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/rules/special/SpecialSystems.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "Ox/frame/MainThreadCall.h"

namespace GameMt {

namespace {

constexpr const char* levelEvent = "Mt_Level";

void trackLevel(bool pass) {
    if (const std::optional<int> number = Param::ins().levelNumber())
        Common::Tracking::ins().levelRet(levelEvent, *number, pass);
}

} // namespace

Engine::Action Flow1::onComplete;

void Flow1::init() {
    FallenVSys::onComplete = [] {
        Engine::after({}, Flow::collectSeconds, [] {
            // Looked up when the delay ends, so the binding in force at that time is the one that
            // runs; an empty one ends the chain here.
            if (const Engine::Action next = onComplete) next();
        });
    };
    onComplete = [] { Fall::ins().exe(); };
}

void Flow1::exe() { FallenVSys::update(); }

int ElimEvaluate::level(int count) {
    int level = 0;
    // Counts the thresholds reached: 25 pieces pass 10 and 20 but not 30, which gives level 2, and
    // 9 pieces give 0.
    for (const int least : levelCounts)
        if (count >= least) ++level;
    return level;
}

void ElimEvaluate::exe() const {
    if (const int praise = level(count); praise > 0) pretentaion(praise);
}

void ElimEvaluate::pretentaion(int level) {
    if (FlowViews::ins().praise) FlowViews::ins().praise(level);
}

Flow& Flow::ins() {
    static Flow flow;
    return flow;
}

void Flow::init() {
    SpecialSystems::init();
    EliminateFlow::init();
    EliminateFlow::onComplete = [] { ins().onComplete_Eliminate(); };
    Flow1::init();
    Fall::ins().onComplete = [](bool moved) { ins().onComplete_Fall(moved); };
    // A reshuffled board may hold matches, so it goes through the whole move flow again.
    Rearrange::onComplete = [] { ins().exe(); };
    FlowState::ins() = {};
    ConveyorSys::onComplete = [] { ins().onComplete_Conveyor(); };
    // Destroyed pieces add up over all rounds of a move; the total is praised and cleared in
    // `complete`.
    MoveHooks::ins().praise = [](int count) { ElimEvaluate::ins().add(count); };
    MoveHooks::ins().judge = [] { ins().judgeIfComplete(); };
    addStepsLimit = 1;
    judgeWaiting = false;
    Flights::reset();
    ElimEvaluate::ins().reset();
}

void Flow::setTouch(bool enabled) const {
    if (FlowViews::ins().touch) FlowViews::ins().touch(enabled);
}

void Flow::exe() {
    // A prop may change the board while the hints of the last move are searched; they no longer fit it.
    HintSearch::drop();
    judgeWaiting = false;
    if (BoardViews::ins().hintStop) BoardViews::ins().hintStop();
    setTouch(false);
    FlowState::ins().isComplete = false;
    // Belongs here and not in the elimination callback: rounds that follow a belt shift re-enter
    // below this point, so the belts are not enabled again within the move.
    ConveyorSys::setEnabledOnce();
    EliminateFlow::exe();
}

void Flow::countdownStep() {
    // The count may reach 0 here, but the loss is judged only when the board is still, so the last
    // move can yet win.
    --PlayerMgr::ins().local.step.current;
    if (FlowViews::ins().stepRefresh) FlowViews::ins().stepRefresh();
}

void Flow::onComplete_Eliminate() {
    // Later rounds of the same move come from falls and belts, and run without the player's swap
    // in memory.
    SwapMemory::ins().clear();
    Flow1::exe();
}

void Flow::onComplete_Fall(bool moved) {
    LockLower::update();
    // The belts complete even without shifting, so each fall that moved something is followed by
    // another elimination round. Only a fall loop that moved nothing ends the move.
    if (moved)
        ConveyorSys::update();
    else {
        complete();
        Engine::Log::info("一轮完成");
    }
}

void Flow::onComplete_Conveyor() { EliminateFlow::exe(); }

void Flow::complete() {
    EliminateFoundation::resetCounter();
    setTouch(true);
    ElimEvaluate::ins().exe();
    ElimEvaluate::ins().reset();
    // Must precede the judgement: `judgeIfComplete` ignores goals that land while this is false.
    FlowState::ins().isComplete = true;
    judge();
    if (FlowViews::ins().guideStep) FlowViews::ins().guideStep();
}

void Flow::judge() {
    const GameJudgeRet ret = GameJudge::exe();
    // A flight still in the air may carry the goal that wins; the board is not recorded before it has landed either.
    if (ret != GameJudgeRet::Win && Flights::inAir() > 0) {
        judgeWaiting = true;
        // Kept at under way so that `judgeIfComplete` passes its first check when a flight lands;
        // touch stays off, since the move has no verdict yet.
        FlowState::ins().judgeRet = GameJudgeRet::Underway;
        setTouch(false);
        return;
    }
    judgeWaiting = false;
    FlowState::ins().judgeRet = ret;
    switch (ret) {
    case GameJudgeRet::Lose: lose(); break;
    case GameJudgeRet::Win: win(); break;
    case GameJudgeRet::Underway: underway(); break;
    }
}

void Flow::judgeIfComplete() {
    const FlowState& state = FlowState::ins();
    if (GameRet::ins().ret != GameRetType::None || !state.isComplete || state.judgeRet != GameJudgeRet::Underway)
        return;
    // A postponed judgement is made in full once the goals are met or the last flight is down,
    // including the hint search that `judge` left out.
    if (judgeWaiting) {
        if (GameJudge::win() || Flights::inAir() == 0) judge();
        return;
    }
    // Here the move was already judged and its search started, so only a final result is acted on;
    // still under way must not start a second search.
    const GameJudgeRet ret = GameJudge::exe();
    if (ret == GameJudgeRet::Win || (ret == GameJudgeRet::Lose && Flights::inAir() == 0)) {
        FlowState::ins().judgeRet = ret;
        ret == GameJudgeRet::Win ? win() : lose();
    }
}

void Flow::win() {
    HintSearch::drop();
    judgeWaiting = false;
    FlowState::ins().judgeRet = GameJudgeRet::Win;
    if (FlowViews::ins().disarm) FlowViews::ins().disarm();
    if (FlowViews::ins().settle) FlowViews::ins().settle();
    GameRet::ins().ret = GameRetType::Win;
    GameRet::ins().star = StarRating::ins().getStar();
    // A level passed before and won again leaves the progress where it is, or the level the player is on would be
    // skipped; any other win, a test level's too, opens the next one.
    int& progress = Common::Account::ins().progress.linear1.idx;
    const std::optional<int> number = Param::ins().levelNumber();
    // With progress at 7, winning level 5 again leaves 7, while winning level 7 makes it 8. A
    // level without a number also advances it.
    if (!number || *number >= progress) ++progress;
    Common::AccountPersist::save();
    trackLevel(true);
}

void Flow::lose() {
    HintSearch::drop();
    judgeWaiting = false;
    FlowState::ins().judgeRet = GameJudgeRet::Lose;
    if (FlowViews::ins().lose) FlowViews::ins().lose(addStepsLimit > 0);
    GameRet::ins().ret = GameRetType::Lose;
    trackLevel(false);
}

void Flow::addSteps(int moves) {
    PlayerMgr::ins().local.step.current += moves;
    if (FlowViews::ins().stepRefresh) FlowViews::ins().stepRefresh();
    // `judgeIfComplete` does nothing while a result is set, so the loss has to be cleared before
    // play goes on.
    GameRet::ins().reset();
    FlowState::ins().judgeRet = GameJudgeRet::Underway;
    underway();
}

void Flow::release() {
    HintSearch::drop();
    judgeWaiting = false;
    Flights::reset();
    ElimEvaluate::ins().reset();
}

// Touch stays off until the search hands back, because a move made meanwhile would change the
// board it was started for.
void Flow::underway() {
    setTouch(false);
    // The search returns through this queue, so its node is activated before the search starts.
    if (Ox::MainThreadCall::ins().update) Ox::MainThreadCall::ins().update->node()->setActive(true);
    HintSearch::start([] { ins().searched(); });
}

void Flow::searched() {
    if (!HintCalc::ins().result.empty()) {
        setTouch(true);
        if (BoardViews::ins().hintStart) BoardViews::ins().hintStart();
        // Saved only for a still board that offers a move, so an undo does not lead back to a
        // stuck one.
        Rollback::save();
        return;
    }
    // The reshuffle resolves its board as a move, whose end searches and records it; until then nothing is touched.
    if (Rearrange::exe()) return;
    if (FlowViews::ins().deadEnd) FlowViews::ins().deadEnd(deadEndKey);
}

} // namespace GameMt
