/*
 * Plays the end of a level, where moves that are left turn plain pieces into special ones, which
 * then fire. The first tests drive the conversion alone, with a hook in place of the flight to
 * each piece, so that a test decides when a flight arrives. The last one runs the whole bonus,
 * which repeats conversion and firing until nothing changes. `fresh` clears the shared state but
 * leaves the map unbuilt, so `init` and `lay` have to follow it, and the number of moves is set
 * after that.
 */
#include <gmock/gmock.h>

#include <set>

#include "GameMt/MtTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/elim/EliminateFoundation.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/settle/SettleBonus.h"
#include "GameMt/rules/settle/StepTransition.h"
#include "GameMt/rules/special/FlyerSys.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/StepTransitionViews.h"

using namespace GameMt;

/// The board, the moves, the queues and the hooks live for the process: each test starts them afresh and leaves
/// them so.
class StepTransitionTest : public MtTest {
protected:
    StepTransitionTest() {
        fresh();
        // Clearing has also removed the board that the base class built.
        Map::ins().init();
    }
    ~StepTransitionTest() override { fresh(); }

    static void fresh() {
        // The hooks may point at a finished test's locals.
        StepTransitionViews::ins() = {};
        // Stopping calls the `clearAll` hook, so the hooks must have been replaced before.
        StepTransition::stop();
        Map::ins().clear();
        PlayerMgr::ins().local = {};
        HitViews::ins() = {};
        StettleParam::ins() = {};
        CoinAdd::ins() = {};
        MgrBomb::ins().data.clear();
        MgrGun::ins().data.clear();
        MgrRainbow::ins().data.clear();
        StepTransition::onComplete = nullptr;
        SettleBonus::onComplete = nullptr;
        EliminateFlow::onComplete = nullptr;
        EliminateFoundation::onComplete = nullptr;
        EliminateFlow::Systems::ins() = {};
        Fall::ins().onComplete = nullptr;
    }

    static void steps(int count) { PlayerMgr::ins().local.step.current = count; }
    static int steps() { return PlayerMgr::ins().local.step.current; }

    /// The special pieces on the board.
    static int specials() {
        int count = 0;
        MapTraversal::allEntities([&count](Entity& entity) {
            // Counts row, column and area bombs and flyers, the kinds looked for after a
            // conversion. Other special pieces, such as rainbows, would not be counted.
            const SkillType skill = entity.skill.type;
            count += skill == SkillType::BombH || skill == SkillType::BombV || skill == SkillType::BombArea ||
                     skill == SkillType::Flyer;
        });
        return count;
    }
};

TEST_F(StepTransitionTest, EachMoveLeftTurnsOnePlainPieceIntoAQueuedSpecial) {
    struct Case {
        int steps;
        std::string grid;
        int converted;
    };
    const std::vector<Case> cases = {
        {7,
         "12345\n"
         "23451\n"
         "34512\n"
         "45123",
         7},
        {7, "1.2.3", 3},
        {0, "12345", 0},
    };
    // The number of conversions is limited by the moves or by the plain pieces, whichever run out
    // first. Seven moves on "1.2.3" convert three pieces and leave four moves, and with no moves
    // the transition still has to report its end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        fresh();
        Map::ins().init();
        lay(c.grid);
        steps(c.steps);
        std::set<const Entity*> flown;
        // Arrives at once, so each piece is converted within the frame in which its flight starts.
        StepTransitionViews::ins().fly = [&](Entity& piece, const Engine::Action& arrived) {
            flown.insert(&piece);
            arrived();
        };
        int completed = 0;
        StepTransition::onComplete = [&] { ++completed; };
        StepTransition::exe();
        // One interval for each move and one to spare for the end; with no moves left, that still
        // gives one interval.
        runFor(StepTransition::intervalSeconds * static_cast<float>(c.steps + 1));

        EXPECT_EQ(completed, 1);
        // The set holds a piece once however often it is chosen, so choosing a piece twice would
        // make it too small.
        EXPECT_EQ(flown.size(), static_cast<size_t>(c.converted));
        EXPECT_EQ(specials(), c.converted);
        EXPECT_EQ(steps(), c.steps - c.converted);
        // Bombs and flyers wait in separate queues, and which of them a piece becomes isn't fixed
        // here, so the two sizes are added.
        EXPECT_EQ(MgrBomb::ins().data.size() + MgrGun::ins().data.size(), static_cast<size_t>(c.converted));
        EXPECT_FALSE(StepTransition::isRunning());
    }
}

TEST_F(StepTransitionTest, TheMovesLeaveOneByOneAndASkipLeavesTheFlightsInTheAirPlain) {
    lay("12345");
    steps(4);
    std::vector<Engine::Action> flights;
    // Keeps the arrivals instead of calling them, which leaves the flights in the air until the
    // test lands them.
    StepTransitionViews::ins().fly = [&](Entity&, const Engine::Action& arrived) { flights.push_back(arrived); };
    bool cleared = false;
    StepTransitionViews::ins().clearAll = [&] { cleared = true; };
    int completed = 0;
    StepTransition::onComplete = [&] { ++completed; };
    StepTransition::exe();

    // The first flight starts without waiting for an interval; the second one needs a full
    // interval.
    runFrames(1);
    EXPECT_EQ(flights.size(), 1u);
    runFor(StepTransition::intervalSeconds);
    ASSERT_EQ(flights.size(), 2u);
    // Two flights have started but one has landed, and the piece changes on landing, so there is
    // one special piece.
    flights[0]();
    EXPECT_EQ(specials(), 1);

    StepTransition::stop();
    EXPECT_TRUE(cleared);
    // A landing after the stop must have no effect, since the animation may still report its end.
    flights[1]();
    runFor(1.0);
    EXPECT_EQ(flights.size(), 2u);
    EXPECT_EQ(specials(), 1);
    // A move is spent when its flight starts: two of the four have gone, although just one piece
    // was converted.
    EXPECT_EQ(steps(), 2);
    // A skipped transition doesn't report completion, so whoever stops it has to carry on without
    // that call.
    EXPECT_EQ(completed, 0);
}

TEST_F(StepTransitionTest, TheBonusSettlesOnceAPassConvertsFiresAndMovesNothing) {
    struct Case {
        std::string grid;
        bool award;
        int stepsAfter;
        int coins;
    };
    const std::vector<Case> cases = {
        {"X.X\n"
         "XXX",
         true, 5, 0}, // moves left and no plain piece at all
        {"X1X\n"
         "X2X",
         true, 3, 2},
        {"X1X\n"
         "X2X",
         false, 3, 0},
    };
    // Two plain pieces use up two of the five moves and, with the award switched on, bring two
    // coins. Where there are blockers alone, nothing is converted and the five moves stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        fresh();
        Map::ins().init();
        lay(c.grid);
        steps(5);
        StettleParam::ins().awardCoin = c.award;
        RndLogic::ins().init(3);
        // The bombs' own system stands aside: a queued bomb leaves the board.
        EliminateFlow::Systems::ins().bomb = [](const Engine::Action& done) {
            // Takes the list out before working on it and then empties the queue explicitly,
            // because a moved-from vector has no guaranteed content.
            const std::vector<Entity*> bombs = std::move(MgrBomb::ins().data);
            MgrBomb::ins().data.clear();
            for (Entity* bomb : bombs) {
                EntityCellRelation::unbind(*bomb);
                bomb->life.hp = 0;
            }
            // The round waits for this call before it goes on to its next step.
            done();
        };
        FlyerSys::init();
        EliminateFlow::init();
        int settled = 0;
        SettleBonus::onComplete = [&] { ++settled; };
        SettleBonus::exe();
        // Long enough for more than one pass, so a bonus that settled after each pass would be
        // counted more than once.
        runFor(5.0);

        EXPECT_EQ(settled, 1);
        EXPECT_EQ(steps(), c.stepsAfter);
        EXPECT_EQ(CoinAdd::ins().count, c.coins);
        // Nothing converted may be left on the board or, as checked below, in a queue when the
        // bonus settles.
        EXPECT_EQ(specials(), 0);
        EXPECT_TRUE(MgrBomb::ins().data.empty() && MgrGun::ins().data.empty());
    }
}
