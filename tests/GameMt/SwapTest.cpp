/*
 * Lays small boards from text and checks which swaps of two cells are refused, allowed outright,
 * or allowed if they make a match. Each grid character is one cell; x runs from the left and y
 * counts up from the last line, so "11.\n121" has "121" at y 0. SwapJudge gives a verdict and then
 * a final answer, while Swap does the real exchange. The board is one shared singleton, so a loop
 * over cases clears and initialises it before each layout.
 */
#include <gmock/gmock.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/swap/Swap.h"

using namespace GameMt;

namespace {

// The cell is dereferenced without a check, so the coord must name a cell of the board.
Entity* pieceAt(Coord coord) { return MapHelper::getCell(coord)->entity; }

} // namespace

class SwapTest : public MtTest {};

// The verdict depends on the two pieces, the final answer also on a match, so "no match" still has
// the verdict AllowedIfMatch. In the square case "121" becomes "112", and with "11." above it the
// four cells on the left hold colour 1.
TEST_F(SwapTest, PlainPiecesChangePlacesOnlyForAMatch) {
    struct Case {
        std::string name;
        std::string grid;
        Coord c1, c2;
        int swappable;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"a row of three", "1121", {2, 0}, {3, 0}, SwapJudge::AllowedIfMatch, true},
        {"a column of three", "1.\n21\n1.", {0, 1}, {1, 1}, SwapJudge::AllowedIfMatch, true},
        {"a square", "11.\n121", {1, 0}, {2, 0}, SwapJudge::AllowedIfMatch, true},
        {"the match is made at the second cell", "233\n122", {0, 1}, {0, 0}, SwapJudge::AllowedIfMatch, true},
        {"no match", "1212", {0, 0}, {1, 0}, SwapJudge::AllowedIfMatch, false},
        {"both pairs are broken", "1122", {1, 0}, {2, 0}, SwapJudge::AllowedIfMatch, false},
        {"a locked piece would match", "11a1", {2, 0}, {3, 0}, SwapJudge::Refused, false},
        {"a blocker", "11X1", {2, 0}, {3, 0}, SwapJudge::Refused, false},
        {"an empty cell", "11.1", {2, 0}, {3, 0}, SwapJudge::Refused, false},
        {"off the board", "1", {0, 0}, {-1, 0}, SwapJudge::Refused, false},
    };
    for (const Case& test : cases) {
        Map::ins().clear();
        Map::ins().init();
        lay(test.grid);
        // Compared again after judging: looking for a match must leave the board as it was,
        // whether the answer is yes or no.
        const std::string before = drawn(4, 3);
        EXPECT_EQ(SwapJudge::swappable(test.c1, test.c2), test.swappable) << test.name;
        EXPECT_EQ(SwapJudge::exe(test.c1, test.c2), test.allowed) << test.name;
        EXPECT_EQ(drawn(4, 3), before) << test.name;
    }
}

// Each pair is laid as written and reversed, so "HV" also covers "VH": the kind must not depend on
// which piece stands first. Two cells are too few for a match, so a true answer comes from the
// pair itself.
TEST_F(SwapTest, SpecialPairsSwapWithoutAMatchAndNameTheirKind) {
    struct Case {
        std::string pair;
        SwapType type;
    };
    const std::vector<Case> cases = {
        {"R1", SwapType::Rainbow_Base},   {"RR", SwapType::Rainbow_Raibow},    {"RH", SwapType::Rainbow_BombH},
        {"RV", SwapType::Rainbow_BombV},  {"RA", SwapType::Rainbow_BombArea},  {"RG", SwapType::Rainbow_Gun},
        {"GG", SwapType::Gun_Gun},        {"GA", SwapType::Gun_BombArea},      {"GH", SwapType::Gun_BombH},
        {"GV", SwapType::Gun_BombV},      {"AA", SwapType::BombArea_BombArea}, {"AH", SwapType::BombArea_BombH},
        {"AV", SwapType::BombArea_BombV}, {"HV", SwapType::BombH_BombV},       {"HH", SwapType::BombH_BombH},
        {"VV", SwapType::BombV_BombV},    {"V3", SwapType::BombV_Base},        {"H4", SwapType::BombH_Base},
        {"A5", SwapType::BombArea_Base},  {"G2", SwapType::Gun_Base},
    };
    for (const Case& test : cases)
        for (const std::string& pair : {test.pair, std::string(test.pair.rbegin(), test.pair.rend())}) {
            Map::ins().clear();
            Map::ins().init();
            lay(pair);
            EXPECT_EQ(SwapTypeJudge::ins().exe(pieceAt({0, 0})->skill.type, pieceAt({1, 0})->skill.type), test.type)
                << pair;
            EXPECT_EQ(SwapJudge::swappable({0, 0}, {1, 0}), SwapJudge::Allowed) << pair;
            EXPECT_TRUE(SwapJudge::exe({0, 0}, {1, 0})) << pair;
            EXPECT_EQ(drawn(2, 1), pair + "\n") << pair;
        }
}

// Without a kind the pair falls back to the match rule, even beside a rainbow as in "CR" and "FR".
// A two-cell board can't hold a match, so the answer is no although the verdict is not Refused.
TEST_F(SwapTest, CrossAndFullBombsFormNoKindAndNeedAMatch) {
    for (const std::string pair : {"C1", "CC", "CR", "CH", "F1", "FF", "FR", "FA"}) {
        Map::ins().clear();
        Map::ins().init();
        lay(pair);
        EXPECT_EQ(SwapTypeJudge::ins().exe(pieceAt({0, 0})->skill.type, pieceAt({1, 0})->skill.type), SwapType::None)
            << pair;
        EXPECT_EQ(SwapJudge::swappable({0, 0}, {1, 0}), SwapJudge::AllowedIfMatch) << pair;
        EXPECT_FALSE(SwapJudge::exe({0, 0}, {1, 0})) << pair;
    }
}

// CombineAndMatch lets the swap with "C" go without a match, while "F" and a plain piece still
// need one. Both argument orders must agree.
TEST_F(SwapTest, APieceThatCombinesSwapsWithBombsAndFlyersWithoutAMatch) {
    struct Case {
        std::string grid;
        int swappable;
    };
    // The combining piece stands at (0, 0); its partner's skill decides.
    const std::vector<Case> cases = {
        {"1C", SwapJudge::Allowed},
        {"1F", SwapJudge::AllowedIfMatch},
        {"12", SwapJudge::AllowedIfMatch},
    };
    for (const Case& test : cases)
        for (bool combinerFirst : {true, false}) {
            Map::ins().clear();
            Map::ins().init();
            lay(test.grid);
            pieceAt({0, 0})->swap.type = ComSwap::Type::CombineAndMatch;
            const Coord combiner{0, 0}, partner{1, 0};
            const int verdict =
                combinerFirst ? SwapJudge::swappable(combiner, partner) : SwapJudge::swappable(partner, combiner);
            EXPECT_EQ(verdict, test.swappable) << test.grid << (combinerFirst ? " combiner first" : " partner first");
        }

    Map::ins().clear();
    Map::ins().init();
    lay("1C");
    pieceAt({0, 0})->swap.type = ComSwap::Type::CombineAndMatch;
    EXPECT_TRUE(SwapJudge::exe({0, 0}, {1, 0}));
    EXPECT_EQ(SwapTypeJudge::ins().exe(SkillType::Base, SkillType::BombCross), SwapType::None);
}

// "RH" would be allowed as a special pair, so the refusals are due to the lock or the Forbidden
// type. The lock is released before the type is set, so that it can't cause the last refusal.
TEST_F(SwapTest, ALockOrAForbiddingRuleRefusesEvenASpecialPair) {
    lay("RH");
    pieceAt({1, 0})->swap.lockCount = 1;
    EXPECT_EQ(SwapJudge::swappable({0, 0}, {1, 0}), SwapJudge::Refused);
    EXPECT_FALSE(SwapJudge::exe({1, 0}, {0, 0}));
    pieceAt({1, 0})->swap.lockCount = 0;
    pieceAt({0, 0})->swap.type = ComSwap::Type::Forbidden;
    EXPECT_EQ(SwapJudge::swappable({1, 0}, {0, 0}), SwapJudge::Refused);
}

// A swap changes two links, the cell's entity and the piece's cell, which must stay in step;
// checking one side would miss a half-done exchange.
TEST_F(SwapTest, TheSwapExchangesCellsAndPiecesAndASecondUndoesIt) {
    lay("12.");
    Entity* red = pieceAt({0, 0});
    Entity* yellow = pieceAt({1, 0});
    ASSERT_TRUE(Swap::exe({0, 0}, {1, 0}));
    EXPECT_EQ(pieceAt({0, 0}), yellow);
    EXPECT_EQ(pieceAt({1, 0}), red);
    EXPECT_EQ(red->cell->coord, (Coord{1, 0}));
    EXPECT_EQ(yellow->cell->coord, (Coord{0, 0}));
    ASSERT_TRUE(Swap::exe({0, 0}, {1, 0}));
    EXPECT_EQ(drawn(3, 1), "12.\n");
    EXPECT_EQ(red->cell->coord, (Coord{0, 0}));

    EXPECT_FALSE(Swap::exe({1, 0}, {2, 0}));
    EXPECT_FALSE(Swap::exe({1, 0}, {1, -1}));
    EXPECT_EQ(drawn(3, 1), "12.\n");
    EXPECT_EQ(yellow->cell->coord, (Coord{1, 0}));
}

// The three cells need not touch: (0, 2), (0, 0) and (2, 0) match since each holds "1". The top
// row fails because of the bomb in its middle, and a coord off the board gives false.
TEST_F(SwapTest, ThreeCellsMatchWhenAllHoldPlainPiecesOfOneColour) {
    lay("1H1\n121\n111");
    EXPECT_TRUE(SwapJudge::isMatch({0, 0}, {1, 0}, {2, 0}));
    EXPECT_TRUE(SwapJudge::isMatch({0, 2}, {0, 0}, {2, 0}));
    EXPECT_FALSE(SwapJudge::isMatch({0, 0}, {1, 1}, {2, 0}));
    EXPECT_FALSE(SwapJudge::isMatch({0, 2}, {1, 2}, {2, 2}));
    EXPECT_FALSE(SwapJudge::isMatch({0, 0}, {1, 0}, {-1, 0}));
}
