/*
 * Sets rainbows off on laid boards and checks which pieces they strike, what is left and when the
 * end is reported. Whole rounds go through `fire`, while the combinations with another special
 * piece call the rainbow control directly and let time pass with `runFor`. The view hooks record
 * strikes and vanishings as they happen. The bomb queue shows what a combination hands on to the
 * bomb step.
 */
#include <gmock/gmock.h>

#include "GameMt/SpecialTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/special/SysBomb.h"
#include "GameMt/rules/special/SysRainbow.h"
#include "GameMt/view/RainbowViews.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class RainbowTest : public SpecialTest {};

TEST_F(RainbowTest, ASwappedRainbowTakesEveryUncoveredPieceOfItsPartnersColour) {
    lay("21312\n"
        "1a2R1\n"
        "23121");
    // The partner decides the colour: the piece at (0, 1) is red, so the rainbow goes for Base_1.
    at(3, 1).entity->skill.swapEntity = at(0, 1).entity;
    int struck = 0;
    RainbowViews::ins().strike = [&](Entity& target) {
        EXPECT_EQ(target.kindId, "Base_1");
        ++struck;
    };

    EXPECT_EQ(fire({{3, 1}}), 1);
    // The covered red piece is spared, and the rainbow has left its cell.
    EXPECT_EQ(drawn(5, 3),
              "2.3.2\n"
              ".a2..\n"
              "23.2.\n");
    // Two uncovered red pieces stand in each of the three rows, which makes six strikes; the one
    // under the lock isn't counted.
    EXPECT_EQ(struck, 6);
    EXPECT_TRUE(MgrRainbow::ins().data.empty());
}

TEST_F(RainbowTest, RainbowsSetOffTogetherStrikeDifferentColoursAndOneWithoutAColourVanishes) {
    lay("R1R\n"
        "2R2");
    // Three rainbows meet two colours, so two of them take one colour each and the third finds
    // none left.
    std::vector<std::string> colours;
    int vanished = 0;
    RainbowViews::ins().strike = [&](Entity& target) {
        if (std::ranges::find(colours, target.kindId) == colours.end()) colours.push_back(target.kindId);
    };
    // The hook stands in for the animation and has to report its end itself, because the rainbow
    // waits for that call.
    RainbowViews::ins().vanish = [&](Entity&, const Engine::Action& ended) {
        ++vanished;
        ended();
    };

    EXPECT_EQ(fire({{0, 1}, {2, 1}, {1, 0}}), 1);
    EXPECT_EQ(drawn(3, 2), "...\n...\n");
    EXPECT_THAT(colours, UnorderedElementsAre("Base_1", "Base_2"));
    EXPECT_EQ(vanished, 1);
}

TEST_F(RainbowTest, ARainbowWithALineBombTurnsAColourIntoLineBombsThatAllFire) {
    lay("1.1\n"
        ".a.\n"
        "R1H");
    // A fixed seed makes the choice between row and column bombs the same on each run.
    RndLogic::ins().init(3);
    int completed = 0;

    RainbowCtrl::exe(*at(0, 0).entity, *at(2, 0).entity, [&] { ++completed; });
    // At first the queue holds just the line bomb that was swapped.
    ASSERT_EQ(MgrBomb::ins().data.size(), 1u);
    EXPECT_EQ(MgrBomb::ins().data[0], at(2, 0).entity);
    // Stops between two stages: the red pieces have already been turned into bombs but haven't
    // been queued yet.
    runFor(0.6);
    // Each struck piece is now a row or column bomb; the covered one is left.
    const std::string board = drawn(3, 3);
    // A drawn row takes four characters with its line break, so indexes 0, 2 and 9 are the cells
    // (0, 2), (2, 2) and (1, 0), where uncovered red pieces stood. Index 8 is (0, 0), which the
    // rainbow has left.
    for (const size_t place : {0u, 2u, 9u}) EXPECT_TRUE(board[place] == 'H' || board[place] == 'V') << board;
    EXPECT_EQ(board.substr(4, 3), ".a.");
    EXPECT_EQ(board[8], '.');
    EXPECT_EQ(MgrBomb::ins().data.size(), 1u);

    runFor(2);
    EXPECT_EQ(completed, 1);
    // The swapped line bomb and the three converted pieces make four. No bomb step runs here, so
    // they stay in the queue.
    EXPECT_EQ(MgrBomb::ins().data.size(), 4u);
}

TEST_F(RainbowTest, TwoRainbowsLeaveAFullBoardBombQueuedInTheSecondCell) {
    lay("RR");
    int completed = 0;
    RainbowCtrl::rainbow_rainbow(*at(0, 0).entity, *at(1, 0).entity, [&] { ++completed; });
    // The board and the queue change within the call; just the completion waits for the staging
    // time.
    EXPECT_EQ(drawn(2, 1), ".F\n");
    EXPECT_THAT(MgrBomb::ins().data, ElementsAre(at(1, 0).entity));
    runFor(RainbowCtrl::rainbowRainbowSeconds + 0.1);
    EXPECT_EQ(completed, 1);
}

TEST_F(RainbowTest, ARoundWithNothingToFireEndsAtOnce) {
    lay("123\n"
        "231");
    int completed = 0;
    EliminateFlow::init();
    SysBomb::init();
    SysRainbow::init();
    EliminateFlow::onComplete = [&] { ++completed; };
    // No frame is run afterwards, so the completion has to come from within this call.
    EliminateFlow::exe();
    EXPECT_EQ(completed, 1);
}

} // namespace
