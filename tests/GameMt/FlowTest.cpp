/*
 * Tests of a whole move: a swap, the matches and falls it causes, the judgement of the level, and
 * the hint search and snapshot that follow. A typical test lays a board, sets moves and goals with
 * play, makes the swap, then lets settle run the stepped clock and the worker. View hooks stand in
 * for the interface, either counting calls or holding a callback until the test runs it. The
 * result, goals, hints and snapshots are process-wide, so a test that plays several levels calls
 * reset before each one.
 */
#include "Common/account/Account.h"
#include "Engine/platform/App.h"
#include "GameMt/SpecialTest.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/config/CfgEntity.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/elim/EliminateFoundation.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallenVSys.h"
#include "GameMt/rules/feed/ConveyorSys.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/hint/HintSearch.h"
#include "GameMt/rules/hint/Rearrange.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/SettleViews.h"
#include "Ox/frame/MainThreadCall.h"

using namespace GameMt;

/// The flow's wiring, the goals, the result and the snapshots live for the process: each test starts them afresh and
/// leaves no hook of the flow bound.
class FlowTest : public SpecialTest {
protected:
    /// The shipped hit collector, whose copies fly to the goal.
    static constexpr const char* collector = "Box_004";

    // reset replaces the view objects with empty ones, so it has to come before the hooks are
    // bound.
    FlowTest() {
        reset();
        Ox::MainThreadCall::ins().init();
        Param::ins().id = "test";
        FlowViews::ins().touch = [this](bool enabled) { touch = enabled; };
        BoardViews::ins().hintStart = [this] { ++hintStarts; };
        SettleViews::ins() = {};
        Flow::ins().init();
    }
    // The hooks capture this fixture. Waiting for the workers and running one more frame lets a
    // pending hint search hand back while the fixture still exists; only then are the hooks
    // dropped and the saved progress restored.
    ~FlowTest() override {
        Flow::ins().release();
        Engine::Workers::waitForAll();
        runFrames(1);
        reset();
        Common::Account::ins().progress.linear1.idx = progress;
        unbindFlow();
    }

    // Also called in the middle of a test. It drops the hooks the constructor bound, so a test
    // that still needs `touch` must bind it again.
    static void reset() {
        fresh();
        PlayerMgr::ins().local = {};
        StarRating::ins() = {};
        GameRet::ins().reset();
        MoveHooks::ins() = {};
        FlowViews::ins() = {};
        BoardViews::ins() = {};
        SwapMemory::ins().clear();
        RecordData::ins().data.clear();
        HintCalc::ins().result.clear();
        EliminateFoundation::resetCounter();
    }

    // Goals count down: each value is the number still to collect, and zero means met.
    static void play(int movesLeft, tsl::ordered_map<std::string, int> goals) {
        Player& player = PlayerMgr::ins().local;
        player.step.initial = 20;
        player.step.current = movesLeft;
        player.passTarget.collection = std::move(goals);
    }
    static int goal(const std::string& id) { return PlayerMgr::ins().local.passTarget.collection.at(id); }

    /// A player's swap, as the board's input makes it.
    static void swap(Coord c1, Coord c2) {
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(Swap::exe(c1, c2));
        // The pieces have changed places by now, so the one picked at c1 is read from c2.
        SwapMemory::ins().data = {MapHelper::getCell(c2)->entity, MapHelper::getCell(c1)->entity};
        Flow::ins().exe();
        // This is what spends the move: ten left become nine.
        Flow::ins().countdownStep();
    }
    /// Runs the move to its end and hands the hint search back.
    void settle() {
        // The order matters: the move must end before its hint search can be waited for, and the
        // worker's result reaches the main thread only in a later frame.
        runFor(moveSeconds);
        Engine::Workers::waitForAll();
        runFrames(1);
    }
    // Three things together: the move is over, the judgement lets play continue, and no win or
    // loss has been set.
    static bool idle() {
        return FlowState::ins().isComplete && FlowState::ins().judgeRet == GameJudgeRet::Underway &&
               GameRet::ins().ret == GameRetType::None;
    }

    /// Far longer than the waits of a move on a small board.
    static constexpr double moveSeconds = 3;
    static constexpr int maxFrames = 1000;
    /// Moves elsewhere on the board, after the move under test: swapping x = 7 and 8 lines up three 5s.
    static constexpr const char* spareMove = "5545";

    // Empty until the flow first switches touch, so a test can tell "never called" from "switched
    // off".
    std::optional<bool> touch;
    int hintStarts = 0;
    // Read before the constructor's body runs, so it holds the value from before the test, which
    // the destructor puts back.
    int progress = Common::Account::ins().progress.linear1.idx;
};

TEST_F(FlowTest, APlainSwapEndsIdleWithTheBoardSettledAndTheGoalsCounted) {
    lay(std::string("123\n211..") + spareMove);
    play(10, {{"Base_1", 5}});

    // The swap makes the bottom row 111. Those three go, the 2, 2 and 3 above drop one row, and
    // the goal of 5 falls to 2.
    swap({0, 0}, {0, 1});
    EXPECT_EQ(touch, false);
    settle();

    EXPECT_EQ(drawn(9, 2), ".........\n223..5545\n");
    EXPECT_EQ(goal("Base_1"), 2);
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 9);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(SwapMemory::ins().data.empty());
    EXPECT_EQ(touch, true);
    EXPECT_EQ(hintStarts, 1);
    // The spare 5545 is what the search finds; without it the board would offer no move and the
    // flow would take another course.
    EXPECT_FALSE(HintCalc::ins().result.empty());
    EXPECT_EQ(RecordData::ins().data.size(), 1u);
}

TEST_F(FlowTest, PiecesThatFallIntoAMatchAreClearedInTheSameMove) {
    lay(std::string("331\n113..") + spareMove);
    play(10, {{"Base_1", 5}, {"Base_3", 5}});
    int completed = 0;
    FlowViews::ins().guideStep = [&] { ++completed; };

    // The swap puts the 1 at (2, 0) and the 3 at (2, 1), which gives 111 below and 333 above. Both
    // goals fall from 5 to 2, while the step completes only once.
    swap({2, 0}, {2, 1});
    settle();

    EXPECT_EQ(drawn(9, 2), ".........\n.....5545\n");
    EXPECT_EQ(goal("Base_1"), 2);
    EXPECT_EQ(goal("Base_3"), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(idle());
}

TEST_F(FlowTest, TheLastMoveWinsWhenItMeetsTheGoals) {
    lay(std::string("123\n211..") + spareMove);
    // One move and three pieces to collect: the move count and the goal reach zero in the same
    // move, and the win takes precedence.
    play(1, {{"Base_1", 3}});
    int settlements = 0;
    FlowViews::ins().settle = [&] { ++settlements; };

    swap({0, 0}, {0, 1});
    settle();

    EXPECT_EQ(GameRet::ins().ret, GameRetType::Win);
    EXPECT_EQ(FlowState::ins().judgeRet, GameJudgeRet::Win);
    EXPECT_EQ(settlements, 1);
    // A test level's id is no number; the progress advances all the same.
    EXPECT_EQ(Common::Account::ins().progress.linear1.idx, progress + 1);
    // The board still holds the spare move, so it is the end of the level that keeps hints and
    // snapshot away.
    EXPECT_EQ(hintStarts, 0);
    EXPECT_TRUE(RecordData::ins().data.empty());
}

TEST_F(FlowTest, OnlyTheWinOfALevelNotYetPassedAdvancesTheProgress) {
    Common::Account::ins().progress.linear1.idx = 5;
    // With the progress at 5, winning 003 leaves it alone and winning 005 raises it to 6. 003 has
    // to come first, since the second case starts from the progress the first one left.
    for (const auto& [id, after] : std::vector<std::pair<std::string, int>>{{"003", 5}, {"005", 6}}) {
        SCOPED_TRACE(id);
        reset();
        Param::ins().id = id;
        lay(std::string("123\n211..") + spareMove);
        play(1, {{"Base_1", 3}});
        swap({0, 0}, {0, 1});
        settle();
        // Without this check, an unchanged progress could also mean that the level was never won.
        ASSERT_EQ(GameRet::ins().ret, GameRetType::Win);
        EXPECT_EQ(Common::Account::ins().progress.linear1.idx, after);
    }
}

TEST_F(FlowTest, AMoveOutOfMovesWaitsForTheFlightsInTheAir) {
    struct Case {
        const char* name;
        /// The copies to count; the hit gives off one.
        int goal;
        GameRetType ret;
    };
    const Case cases[] = {
        {"the flight meets the goal", 1, GameRetType::Win},
        {"the flight falls short", 2, GameRetType::Lose},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        reset();
        Flow::ins().init();
        FlowViews::ins().touch = [this](bool enabled) { touch = enabled; };
        std::vector<Engine::Action> flights;
        // Keeps the landing instead of running it, so the copy stays in the air until the test
        // calls it.
        HitViews::ins().collectCopy = [&](Entity&, const Engine::Action& arrived) { flights.push_back(arrived); };
        std::vector<bool> losses;
        FlowViews::ins().lose = [&](bool offer) { losses.push_back(offer); };
        lay(std::string("123\n211") + "..." + spareMove);
        // The collector stands at (3, 0), next to the match that forms at (0, 0) to (2, 0), and is
        // hit by it.
        EntityCellRelation::bind(*EntityCache::ins().get(collector), at(3, 0));
        // The Base_1 goal is already met, so the outcome depends on the copy alone: a goal of 1
        // reaches zero on landing, a goal of 2 is left at 1 with no moves.
        play(1, {{"Base_1", 0}, {collector, test.goal}});

        swap({0, 0}, {0, 1});
        settle();

        ASSERT_EQ(flights.size(), 1u);
        // The move is over and no moves are left, but neither win nor loss may be declared before
        // the landing.
        EXPECT_EQ(GameRet::ins().ret, GameRetType::None);
        EXPECT_TRUE(losses.empty());
        EXPECT_EQ(touch, false);
        EXPECT_TRUE(RecordData::ins().data.empty());

        flights.front()();
        EXPECT_EQ(GameRet::ins().ret, test.ret);
        EXPECT_EQ(losses.size(), test.ret == GameRetType::Lose ? 1u : 0u);
        settle();
        EXPECT_TRUE(RecordData::ins().data.empty());
    }
}

TEST_F(FlowTest, AnExtraMoveLetsTheLevelGoOnWithHints) {
    lay(std::string("123\n211..") + spareMove);
    play(1, {{"Base_1", 5}});
    std::vector<bool> offers;
    FlowViews::ins().lose = [&](bool offer) { offers.push_back(offer); };

    swap({0, 0}, {0, 1});
    settle();
    // Three of the five pieces are collected, so the last move ends two short and the loss comes
    // with an offer to continue.
    ASSERT_EQ(offers, std::vector<bool>{true});
    EXPECT_EQ(GameRet::ins().ret, GameRetType::Lose);
    EXPECT_EQ(hintStarts, 0);

    --Flow::ins().addStepsLimit;
    Flow::ins().addSteps(5);
    settle();
    // The move count had reached zero, so it now equals the five moves added.
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 5);
    EXPECT_TRUE(idle());
    EXPECT_EQ(hintStarts, 1);
    EXPECT_EQ(touch, true);
    // The lost move left no snapshot; this one belongs to the continued level.
    EXPECT_EQ(RecordData::ins().data.size(), 1u);
}

TEST_F(FlowTest, ALevelThatEndsDuringTheHintSearchTakesNoHints) {
    lay(std::string("123\n211..") + spareMove);
    // The match collects three of four, so the move ends with the level still under way and the
    // search starts.
    play(10, {{"Base_1", 4}});

    swap({0, 0}, {0, 1});
    // The search hands back in the frame after the one in which the move ends.
    for (int frame = 0; frame < maxFrames && !FlowState::ins().isComplete; ++frame) runFrames(1);
    ASSERT_TRUE(HintSearch::running());
    // A goal counted late, by a flight of the same move, wins while the worker searches.
    PlayerMgr::ins().local.passTarget.collection["Base_1"] = 0;
    Flow::ins().judgeIfComplete();
    EXPECT_EQ(GameRet::ins().ret, GameRetType::Win);
    Engine::Workers::waitForAll();
    runFrames(1);

    // The search has handed back by now, but the level was won in the meantime, so its result must
    // start nothing.
    EXPECT_EQ(hintStarts, 0);
    EXPECT_EQ(touch, false);
    EXPECT_TRUE(RecordData::ins().data.empty());
}

TEST_F(FlowTest, TouchStaysOffUntilTheMoveAfterAnAutomaticReshuffleEnds) {
    lay("132231\n"
        "341143\n"
        "123442\n"
        "323232");
    ASSERT_TRUE(HintCalc::search(Map::ins()).empty()) << "no swap makes a match";
    play(10, {{"Base_1", 5}});
    std::function<void()> reshuffled;
    // Holds back the end of the reshuffle, so the state in between can be checked.
    BoardViews::ins().rearrange = [&](std::function<void()> done) { reshuffled = std::move(done); };

    // Started without a swap, so no move is spent and the flow goes straight on to find the board
    // stuck.
    Flow::ins().exe();
    settle();
    ASSERT_TRUE(reshuffled);
    EXPECT_EQ(touch, false);
    EXPECT_EQ(hintStarts, 0);

    reshuffled();
    // The end of the reshuffle opens another round of the flow, and touch returns only when that
    // round has ended too.
    EXPECT_FALSE(FlowState::ins().isComplete);
    EXPECT_EQ(touch, false);
    settle();
    EXPECT_TRUE(idle());
    EXPECT_EQ(touch, true);
    EXPECT_EQ(hintStarts, 1);
    EXPECT_EQ(RecordData::ins().data.size(), 1u);
}

TEST_F(FlowTest, ABoardThatNoReshuffleCanSaveEndsInTheBox) {
    // Two pieces can never form a line of three, whatever their order.
    lay("12");
    play(10, {{"Base_1", 5}});
    std::string box;
    // The key arrives as a string_view, so it is copied into a string that outlives the call.
    FlowViews::ins().deadEnd = [&](std::string_view key) { box = key; };

    Flow::ins().exe();
    settle();

    EXPECT_EQ(box, Flow::deadEndKey);
    EXPECT_EQ(GameRet::ins().ret, GameRetType::None);
    EXPECT_EQ(drawn(2, 1), "12\n");
}

TEST_F(FlowTest, ThePraiseGrowsWithThePiecesDestroyed) {
    // The pairs sit on both sides of the thresholds: 9 gives no praise and 10 the first level, 19
    // is still the first and 20 the second. From 30 on the level stays at 3.
    const std::pair<int, int> cases[] = {{9, 0}, {10, 1}, {19, 1}, {20, 2}, {30, 3}, {99, 3}};
    for (const auto& [count, level] : cases) EXPECT_EQ(ElimEvaluate::level(count), level) << count;
}
