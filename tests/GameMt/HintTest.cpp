/*
 * Checks the search for possible moves, the reshuffle of a board without one, and the search on a
 * worker thread. Boards are drawn as text whose last line is y = 0, with x counted from the left.
 * A hint points at live cells and entities: a swap has both `from` and `to`, while a tap has
 * neither and lists one cell. The worker searches a copy of the board, and its result is looked
 * for after the workers have finished and a frame has run.
 */
#include <gmock/gmock.h>

#include "Engine/platform/App.h"
#include "GameMt/MtTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/hint/HintSearch.h"
#include "GameMt/rules/hint/Rearrange.h"
#include "GameMt/rules/swap/Swap.h"
#include "Ox/frame/MainThreadCall.h"

using namespace GameMt;
using testing::ElementsAre;

namespace {

std::vector<Coord> coordsOf(const std::vector<Cell*>& cells) {
    std::vector<Coord> coords;
    for (const Cell* cell : cells) coords.push_back(cell->coord);
    return coords;
}

// Turns the null cell of a tap hint into (-1, -1), so that taps and swaps can share one table of
// expected coordinates.
Coord at(const Cell* cell) { return cell ? cell->coord : Coord{-1, -1}; }

// Links the cover and the cell both ways, as the cell lists its layers and the entity knows its
// cell. The coordinate must lie on the board, since the cell is dereferenced unchecked.
void cover(Coord coord) {
    Cell& cell = *MapHelper::getCell(coord);
    Entity& cover = *EntityCache::ins().get("Cover_001");
    cover.cell = &cell;
    cell.entityLayers.push_back(&cover);
}

/// The kinds of the plain pieces, sorted: what a reshuffle must keep.
std::vector<std::string> plainKinds() {
    std::vector<std::string> kinds;
    MapTraversal::allEntities([&](Entity& entity) {
        if (entity.skill.type == SkillType::Base) kinds.push_back(entity.kindId);
    });
    // A reshuffle changes the order in which the pieces are visited, so only sorted lists can be
    // compared.
    std::ranges::sort(kinds);
    return kinds;
}

} // namespace

class HintTest : public MtTest {
protected:
    // The result outlives the test and holds pointers into its board.
    ~HintTest() override { HintCalc::ins().result.clear(); }

    static void relay(std::string_view grid) {
        Map::ins().clear();
        Map::ins().init();
        lay(grid);
    }
};

TEST_F(HintTest, FindsTheMovesOfABoard) {
    struct Case {
        std::string name;
        std::string grid;
        size_t hints;
        /// The first hint: the swap's cells, or none for a tap.
        Coord from, to;
        size_t cells;
    };
    // In "1121" the piece at x = 3 swaps with the one at x = 2, which gives "1112" and a match on
    // the three cells x = 0 to 2. Two line bombs side by side give one tap each, hence two hints
    // of a single cell.
    const std::vector<Case> cases = {
        {"no match can be made", "1213\n3434", 0, {}, {}, 0},
        {"a full-board bomb taps to nothing", "12F\n343", 0, {}, {}, 0},
        {"line bombs side by side tap, not combine", "1HH2\n3434", 2, {-1, -1}, {-1, -1}, 1},
        {"one swap", "1121", 1, {3, 0}, {2, 0}, 3},
        {"a tap on a bomb", "12\n3H", 1, {-1, -1}, {-1, -1}, 1},
    };
    for (const Case& test : cases) {
        relay(test.grid);
        const std::string before = drawn(5, 2);
        const std::vector<HintCalcRetItem> hints = HintCalc::ins().exe();
        EXPECT_EQ(drawn(5, 2), before) << test.name << ": the trial swaps are undone";
        EXPECT_EQ(hints.size(), test.hints) << test.name;
        if (hints.empty()) {
            EXPECT_EQ(test.cells, 0u) << test.name;
            continue;
        }
        EXPECT_EQ(at(hints[0].from), test.from) << test.name;
        EXPECT_EQ(at(hints[0].to), test.to) << test.name;
        ASSERT_EQ(hints[0].shapeCoords.size(), test.cells) << test.name;
        // The pieces as they stand after the swap: the one moved in from `from` is among them.
        for (const Entity* entity : hints[0].entities)
            EXPECT_EQ(entity->kindId, hints[0].entities[0]->kindId) << test.name;
        // The swap has been undone by now, so the moving piece is back on `from`, a cell that need
        // not be in the shape. For a tap the piece stands on the shape's one cell.
        const Cell* source = hints[0].from ? hints[0].from : hints[0].shapeCoords[0];
        EXPECT_THAT(hints[0].entities, testing::Contains(source->entity)) << test.name;
    }
}

// Swapping the two pieces at x = 2 completes the upper row to "22222", the five-cell match.
// Swapping x = 2 and x = 3 in the lower row gives "11123", the three-cell match expected first.
TEST_F(HintTest, SeveralMovesComeInOneOrderWithTheThreeCellMatchesFirst) {
    relay("22322\n11213");
    const std::vector<HintCalcRetItem> hints = HintCalc::ins().exe();
    ASSERT_GT(hints.size(), 2u);
    EXPECT_THAT(coordsOf(hints[0].shapeCoords), ElementsAre(Coord{0, 0}, Coord{1, 0}, Coord{2, 0}));
    // From the first hint of another size to the end, no three-cell hint may follow.
    const auto firstLong = std::ranges::find_if(hints, [](const auto& hint) { return hint.shapeCoords.size() != 3; });
    ASSERT_NE(firstLong, hints.end());
    EXPECT_TRUE(std::all_of(firstLong, hints.end(), [](const auto& hint) { return hint.shapeCoords.size() != 3; }));
    EXPECT_TRUE(std::ranges::any_of(hints, [](const auto& hint) { return hint.shapeCoords.size() == 5; }));

    // Searching the unchanged board again must give the same hints in the same order.
    const std::vector<HintCalcRetItem> again = HintCalc::ins().exe();
    ASSERT_EQ(again.size(), hints.size());
    for (size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(again[i].from, hints[i].from);
        EXPECT_EQ(again[i].shapeCoords, hints[i].shapeCoords);
    }
}

TEST_F(HintTest, ACoveredSpecialIsNoMove) {
    // The tap on H is this board's one move, as the table above shows, so covering it leaves none.
    // The plain pieces are three different kinds, which no arrangement can match.
    relay("12\n3H");
    cover({1, 0});
    EXPECT_TRUE(HintCalc::ins().exe().empty());
    // With no move the board is stuck, and a reshuffle is tried.
    EXPECT_FALSE(RearrangeRandom::exe());
}

TEST_F(HintTest, AReshuffleLeavesAMove) {
    relay("1234\n3412\nX234\n3X12");
    // A fixed seed makes the reshuffle repeatable.
    RndLogic::ins().init(11);
    ASSERT_TRUE(HintCalc::ins().exe().empty());
    const std::vector<std::string> kinds = plainKinds();
    bool ended = false;
    Rearrange::onComplete = [&] { ended = true; };
    ASSERT_TRUE(Rearrange::exe());
    Rearrange::onComplete = nullptr;
    EXPECT_TRUE(ended);
    // The reshuffle leaves the new board's moves in the shared result, with no further search by
    // the test.
    EXPECT_FALSE(HintCalc::ins().result.empty());
    EXPECT_EQ(plainKinds(), kinds);
    // The two X cells of the drawing, at (0, 1) and (1, 0), must not take part in the reshuffle.
    EXPECT_EQ(MapHelper::getCell({0, 1})->entity->kindId, "Block");
    EXPECT_EQ(MapHelper::getCell({1, 0})->entity->kindId, "Block");
}

// Five pieces of five kinds can never form a match, so the reshuffle has to give up. Comparing
// entity pointers, empty cells included, demands the very same pieces on their old cells, not
// merely equal kinds.
TEST_F(HintTest, AFailedReshufflePutsThePiecesBack) {
    relay("12\n34\n5");
    std::vector<Entity*> before;
    MapTraversal::allCells([&](Cell& cell) { before.push_back(cell.entity); });
    bool ended = false;
    // The callback is static and refers to a local variable, so it is taken off right after the
    // call.
    Rearrange::onComplete = [&] { ended = true; };
    EXPECT_FALSE(Rearrange::exe());
    Rearrange::onComplete = nullptr;
    EXPECT_FALSE(ended);
    std::vector<Entity*> after;
    MapTraversal::allCells([&](Cell& cell) {
        after.push_back(cell.entity);
        if (cell.entity) {
            EXPECT_EQ(cell.entity->cell, &cell) << cell.coord.toString();
        }
    });
    EXPECT_EQ(after, before);
}

TEST_F(HintTest, TheWorkerSearchesACopyAndHandsBackTheLiveBoard) {
    Ox::MainThreadCall::ins().init();
    relay("22322\n11213");
    // These hints point at the live board. Comparing pointers below shows that the worker's hints
    // were carried over from the copy's cells and entities to the live ones.
    const std::vector<HintCalcRetItem> expected = HintCalc::search(Map::ins());
    HintCalc::ins().result.clear();
    int handedBack = 0;
    HintSearch::start([&] { ++handedBack; });
    EXPECT_TRUE(HintSearch::running());
    // The live board may change while the copy is searched.
    Swap::exe({0, 0}, {0, 1});
    Engine::Workers::waitForAll();
    // Repeating the swap restores the board before the result is handed back, so the pointers can
    // match the expected ones.
    Swap::exe({0, 0}, {0, 1});
    runFrames(1);
    EXPECT_EQ(handedBack, 1);
    EXPECT_FALSE(HintSearch::running());
    const std::vector<HintCalcRetItem>& result = HintCalc::ins().result;
    ASSERT_EQ(result.size(), expected.size());
    for (size_t i = 0; i < result.size(); ++i) {
        EXPECT_EQ(result[i].from, expected[i].from);
        EXPECT_EQ(result[i].to, expected[i].to);
        EXPECT_EQ(result[i].shapeCoords, expected[i].shapeCoords);
        EXPECT_EQ(result[i].entities, expected[i].entities);
    }

    // The copy keeps the covers that refuse a tap.
    relay("12\n3H");
    cover({1, 0});
    HintSearch::start([&] { ++handedBack; });
    Engine::Workers::waitForAll();
    runFrames(1);
    // A search that finds nothing still calls back, with an empty result.
    EXPECT_EQ(handedBack, 2);
    EXPECT_TRUE(HintCalc::ins().result.empty());

    // Once the level has ended, a search under way hands back nothing.
    relay("1121");
    HintCalc::ins().result.clear();
    HintSearch::start([&] { ++handedBack; });
    HintSearch::drop();
    Engine::Workers::waitForAll();
    runFrames(1);
    EXPECT_EQ(handedBack, 2);
    EXPECT_TRUE(HintCalc::ins().result.empty());
}
