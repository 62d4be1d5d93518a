/*
 * Swaps each pair of special pieces on a fixed 9 by 9 board and checks what the swap's step does
 * before the rest of the round runs. The pieces are laid as if already exchanged, the swap memory
 * is filled by hand and a whole round is started. `start` wraps the swap step, so that the queues
 * and planned blasts are written down as text at the moment the step ends. A table gives, for each
 * pair, the expected type, the time the step holds the round, that text and the final board.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "GameMt/SpecialTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/special/BombOrder.h"
#include "GameMt/rules/special/FlyerSys.h"
#include "GameMt/rules/special/GunTargetAllot.h"
#include "GameMt/rules/special/SpecialSystems.h"
#include "GameMt/rules/special/SysSwapSpecial.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/FlyerViews.h"
#include "GameMt/view/SwapSpecialViews.h"

using namespace GameMt;

namespace {

// The expected texts and boards depend on the random choices made with this seed, so another value
// means writing them anew.
constexpr int seed = 7;

// The drawings in the table have this width and height.
constexpr int side = 9;
constexpr Coord firstCell{3, 4};
constexpr Coord secondCell{4, 4};

/// Three colours that make no match of their own, with the swapped pair already exchanged in the middle row.
std::string board(char first, char second) {
    std::string grid;
    for (int y = side - 1; y >= 0; --y) {
        // The colour is 1 + (x + 2y) mod 3, so row 0 reads 123123123 and row 1 reads 312312312. A
        // step right changes the remainder by 1 and a step up by 2, so no two neighbours are
        // alike.
        for (int x = 0; x < side; ++x)
            grid += Coord{x, y} == firstCell ? first : Coord{x, y} == secondCell ? second : char('1' + (x + 2 * y) % 3);
        grid += '\n';
    }
    return grid;
}

constexpr size_t shown = 3;

// A queued piece may have no cell, as with the extra flyer that two swapped flyers produce; it is
// written as "Gun@-".
std::string where(const Entity& entity) { return entity.cell ? entity.cell->coord.toString() : "-"; }

/// The queues and the planned blasts, as "kind@cell" words; a long queue shows its first pieces and a count.
std::string queued() {
    std::string text;
    const auto list = [&text](const char* name, const SpecialQueue& queue) {
        for (size_t i = 0; i < std::min(shown, queue.data.size()); ++i)
            text += std::string(name) + queue.data[i]->kindId + "@" + where(*queue.data[i]) + " ";
        // A rainbow with a line bomb queues that bomb and the 27 pieces of colour 2, which makes
        // 28: three are written out and the rest becomes "+25".
        if (queue.data.size() > shown) text += "+" + std::to_string(queue.data.size() - shown) + " ";
    };
    list("bomb:", MgrBomb::ins());
    list("gun:", MgrGun::ins());
    list("rainbow:", MgrRainbow::ins());
    // Planned blasts are kept apart from the queues, so a swap that plans its blast directly shows
    // up here and not as a queued bomb.
    for (const BombOrderItem& item : BombOrderCalc::ins().q) {
        // An enlarged area is named by its number of cells: "area49" is a full 7 by 7 square, and
        // a smaller number than the square has means that the board's edge cut it.
        if (item.scopeExpand)
            text += "area" + std::to_string(item.scopeExpand->cells->size()) + "@" + item.cell->coord.toString() + " ";
        else if (item.skillType != SkillType::None)
            text += std::string(SkillTypeNames[static_cast<size_t>(item.skillType)]) + "@" +
                    item.cell->coord.toString() + " ";
    }
    return text;
}

class SwapSpecialTest : public SpecialTest {
protected:
    SwapSpecialTest() { start(); }
    // The memory holds pointers to pieces of this test's board, which must not reach the next
    // test.
    ~SwapSpecialTest() override { SwapMemory::ins().clear(); }

    /// An empty board, and every special step in the round.
    void start() {
        // Comes first, so that no running animation ends on pieces or hooks that are about to be
        // cleared.
        Engine::killAllTweens();
        fresh();
        stepEnded = roundEnded = 0;
        afterStep.clear();
        FlyerViews::ins() = {};
        SwapSpecialViews::ins() = {};
        // `fresh` empties the flyer queue but not the flyers' own static state, which is reset
        // here.
        FlyerSys::guns.clear();
        FlyerSys::counter = 0;
        GunTargetAllot::reset();
        SwapMemory::ins().clear();
        // Seeding again for each test makes its random choices independent of the tests that ran
        // before.
        RndLogic::ins().init(seed);
        // Has to follow `fresh`, which removes the registered steps.
        SpecialSystems::init();
        EliminateFlow::init();
        // What the swap's step leaves for the later steps, read as the step ends.
        const EliminateFlow::Systems::Step step = EliminateFlow::Systems::ins().swapSpecial;
        EliminateFlow::Systems::ins().swapSpecial = [this, step](const Engine::Action& done) {
            // `done` is captured by value because the step may end seconds after this call has
            // returned.
            step([this, done] {
                ++stepEnded;
                // Read before `done`, since the later steps start from there and use up the
                // queues.
                afterStep = queued();
                done();
            });
        };
        EliminateFlow::onComplete = [this] { ++roundEnded; };
    }

    /// The swap's round with the pieces at these cells, first the one in the cell touched first.
    static void swapRound(Coord first, Coord second) {
        // No swap is carried out, since the pieces already stand in their new cells. Both cells
        // must hold a piece, because the type is judged from the skills of the two, in the order
        // in which they were touched.
        SwapMemory& memory = SwapMemory::ins();
        Entity* e1 = at(first.x, first.y).entity;
        Entity* e2 = at(second.x, second.y).entity;
        memory.data = {e1, e2};
        memory.type = SwapTypeJudge::ins().exe(e1->skill.type, e2->skill.type);
        EliminateFlow::exe();
    }

    int stepEnded = 0;
    int roundEnded = 0;
    std::string afterStep;
};

// One line of the table: the letters as `lay` reads them, the first at (3, 4) and the second at
// (4, 4), and what must follow from swapping them.
struct Pair {
    char first, second;
    SwapType type;
    /// How long the swap's step holds the round; below 0 until the rainbow's combination ends.
    float holds;
    // Compared character by character with the text from `queued`, so the space after the last
    // word belongs to it.
    const char* afterStep;
    // The board right after the firing round: nothing falls or is refilled in these tests, so the
    // holes show exactly what was hit.
    const char* afterRound;
};

// A negative value skips the checks on time, and the end of the step is then checked after the
// long run alone.
constexpr float untilDone = -1;

/// Every piece gone.
constexpr const char* clearedBoard =
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n";

/// A colour turned into line bombs: one piece left standing.
constexpr const char* colourLeftBoard =
    ".....1...\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n";

/// A row and a column cleared through the swapped cell.
constexpr const char* crossBoard =
    "2312.1231\n"
    "3123.2312\n"
    "1231.3123\n"
    "2312.1231\n"
    ".........\n"
    "1231.3123\n"
    "2312.1231\n"
    "3123.2312\n"
    "1231.3123\n";

// GoogleTest finds this through the type's namespace and prints a failing pair as, for example,
// "R+2" instead of its raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.first << '+' << pair.second; }

// clang-format off
const Pair pairs[] = {
    {'R', '2', SwapType::Rainbow_Base, 0,
     "rainbow:Rainbow@3,4 ",
      ".31.31.31\n"
      "31.31.31.\n"
      "1.31.31.3\n"
      ".31.31.31\n"
      "31....31.\n"
      "1.31.31.3\n"
      ".31.31.31\n"
      "31.31.31.\n"
      "1.31.31.3\n"},
    {'R', 'R', SwapType::Rainbow_Raibow, untilDone,
     "bomb:BombFull@4,4 ",
     clearedBoard},
    {'H', 'R', SwapType::Rainbow_BombH, untilDone,
     "bomb:BombH@3,4 bomb:BombV@1,0 bomb:BombV@0,8 +25 ",
     colourLeftBoard},
    {'R', 'V', SwapType::Rainbow_BombV, untilDone,
     "bomb:BombV@4,4 bomb:BombV@1,0 bomb:BombV@0,8 +25 ",
     colourLeftBoard},
    {'R', 'A', SwapType::Rainbow_BombArea, untilDone,
     "bomb:BombArea@4,4 bomb:BombArea@1,0 bomb:BombArea@0,8 +25 ",
     clearedBoard},
    {'G', 'R', SwapType::Rainbow_Gun, untilDone,
     "gun:Gun@3,4 gun:Gun@1,0 gun:Gun@0,8 +25 ",
     clearedBoard},
    {'G', 'G', SwapType::Gun_Gun, SysSwapSpecial::gunGunSeconds,
     "gun:Gun@3,4 gun:Gun@4,4 gun:Gun@- ",
      "231231231\n"
      "3123123.2\n"
      "123123123\n"
      "231..1231\n"
      "31....312\n"
      ".23..3123\n"
      "231231231\n"
      "312312312\n"
      "1.3123123\n"},
    {'G', 'A', SwapType::Gun_BombArea, 0,
     "gun:Gun@4,4 ",
      "231231231\n"
      "312312312\n"
      "123123123\n"
      "2.....231\n"
      "3.....312\n"
      "1.....123\n"
      "2.....231\n"
      "3.....312\n"
      "123123123\n"},
    {'H', 'G', SwapType::Gun_BombH, 0,
     "gun:Gun@4,4 ",
      "231231231\n"
      "312312312\n"
      "123123123\n"
      "2312.1231\n"
      "312...312\n"
      ".........\n"
      "231231231\n"
      "312312312\n"
      "123123123\n"},
    {'G', 'V', SwapType::Gun_BombV, 0,
     "gun:Gun@4,4 ",
      "231.31231\n"
      "312.12312\n"
      "123.23123\n"
      "231..1231\n"
      "312...312\n"
      "123..3123\n"
      "231.31231\n"
      "312.12312\n"
      "123.23123\n"},
    {'A', 'A', SwapType::BombArea_BombArea, SysSwapSpecial::bombAreaSeconds,
     "area49@4,4 ",
      "231231231\n"
      "3.......2\n"
      "1.......3\n"
      "2.......1\n"
      "3.......2\n"
      "1.......3\n"
      "2.......1\n"
      "3.......2\n"
      "123123123\n"},
    {'A', 'H', SwapType::BombArea_BombH, SysSwapSpecial::bombAreaSeconds,
     "area25@4,4 BombArea@4,4 BombH@4,4 BombH@4,5 BombH@4,3 ",
      "231231231\n"
      "312312312\n"
      "12.....23\n"
      ".........\n"
      ".........\n"
      ".........\n"
      "23.....31\n"
      "312312312\n"
      "123123123\n"},
    {'V', 'A', SwapType::BombArea_BombV, SysSwapSpecial::bombAreaSeconds,
     "area25@4,4 BombArea@4,4 BombV@4,4 BombV@5,4 BombV@3,4 ",
      "231...231\n"
      "312...312\n"
      "12.....23\n"
      "23.....31\n"
      "31.....12\n"
      "12.....23\n"
      "23.....31\n"
      "312...312\n"
      "123...123\n"},
    {'H', 'V', SwapType::BombH_BombV, 0,
     "BombCross@4,4 ",
     crossBoard},
    {'H', 'H', SwapType::BombH_BombH, 0,
     "BombCross@4,4 ",
     crossBoard},
    {'V', 'V', SwapType::BombV_BombV, 0,
     "BombCross@4,4 ",
     crossBoard},
    {'1', 'V', SwapType::BombV_Base, 0,
     "bomb:BombV@4,4 ",
      "2312.1231\n"
      "3123.2312\n"
      "1231.3123\n"
      "2312.1231\n"
      "3121.2312\n"
      "1231.3123\n"
      "2312.1231\n"
      "3123.2312\n"
      "1231.3123\n"},
    {'H', '1', SwapType::BombH_Base, 0,
     "bomb:BombH@3,4 ",
      "231231231\n"
      "312312312\n"
      "123123123\n"
      "231231231\n"
      ".........\n"
      "123123123\n"
      "231231231\n"
      "312312312\n"
      "123123123\n"},
    {'1', 'A', SwapType::BombArea_Base, 0,
     "bomb:BombArea@4,4 ",
      "231231231\n"
      "312312312\n"
      "12.....23\n"
      "23.....31\n"
      "31.....12\n"
      "12.....23\n"
      "23.....31\n"
      "312312312\n"
      "123123123\n"},
    {'G', '3', SwapType::Gun_Base, 0,
     "gun:Gun@3,4 ",
      "231231231\n"
      "312312312\n"
      "123123123\n"
      "231.31231\n"
      "31...2312\n"
      "123..3123\n"
      "231231231\n"
      "312312312\n"
      "123123123\n"},
};
// clang-format on

class SwapSpecialPairTest : public SwapSpecialTest, public testing::WithParamInterface<Pair> {};

TEST_P(SwapSpecialPairTest, HitsAndQueuesItsOwnWay) {
    const Pair& pair = GetParam();
    lay(board(pair.first, pair.second));
    swapRound(firstCell, secondCell);
    // Stops here on a wrong type, because the remaining expectations would then describe a
    // different combination.
    ASSERT_EQ(SwapMemory::ins().type, pair.type);
    if (pair.holds > 0) {
        // Looks at the step 0.1 seconds before its time is up and again 0.1 seconds after, so a
        // staging that is too short fails as well as one that is too long.
        runFor(pair.holds - 0.1);
        EXPECT_EQ(stepEnded, 0) << "the staging holds the round";
        runFor(0.2);
    }
    // With a hold of 0 no frame has run yet, so the step must have ended within the call that
    // started the round.
    if (pair.holds >= 0) {
        EXPECT_EQ(stepEnded, 1);
    }
    // Time enough for a colour's worth of flyers.
    runFor(20);
    // Checked again after the long run: this is the first check for the rainbow's combinations,
    // and for the others it shows that the step didn't end twice.
    EXPECT_EQ(stepEnded, 1);
    EXPECT_EQ(afterStep, pair.afterStep);
    EXPECT_EQ(roundEnded, 1);
    EXPECT_EQ(drawn(side, side), pair.afterRound);
}

TEST_F(SwapSpecialTest, AnAreaAndALineBombAtTheEdgePlanOnlyTheLinesOnTheBoard) {
    lay("2HA3");
    swapRound({1, 0}, {2, 0});
    runFor(SysSwapSpecial::bombAreaSeconds + 0.1);
    // The 5 by 5 square around (2, 0) keeps x = 0 to 4 and y = 0 to 2, which is 15 cells. Of the
    // three rows a line bomb would take, y = -1 lies off the board, so rows 0 and 1 remain.
    EXPECT_EQ(afterStep, "area15@2,0 BombArea@2,0 BombH@2,0 BombH@2,1 ");
}

TEST_F(SwapSpecialTest, ARoundAfterNoSwapSkipsTheStepAndAShortMemoryDoesNothing) {
    lay("1H2");
    // The memory is tried empty and with a single piece, since the step needs two.
    for (const std::vector<Entity*>& memory : {std::vector<Entity*>{}, std::vector<Entity*>{at(1, 0).entity}}) {
        SwapMemory::ins().data = memory;
        // The type names a real swap on purpose: the number of remembered pieces must decide, not
        // the type.
        SwapMemory::ins().type = SwapType::BombH_Base;
        int done = 0;
        // Calls the step directly, without a round, and it must still report its end once so that
        // a round wouldn't hang.
        EliminateFlow::Systems::ins().swapSpecial([&done] { ++done; });
        EXPECT_EQ(done, 1);
        EXPECT_EQ(afterStep, "");
        EXPECT_EQ(drawn(3, 1), "1H2\n");
    }
}

// Names each case by its two letters, such as "R_2". GoogleTest needs these names to be unique and
// made of letters, digits and underscores, so a pair can't appear in the table twice.
INSTANTIATE_TEST_SUITE_P(EveryPair, SwapSpecialPairTest, testing::ValuesIn(pairs),
                         [](const testing::TestParamInfo<Pair>& info) {
                             return std::string(1, info.param.first) + '_' + info.param.second;
                         });

} // namespace
