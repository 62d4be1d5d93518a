/*
 * Checks the board's grid without a scene: where cells lie, which cell a point or a search picks,
 * how an item and its cell stay tied, and in what order the board is walked. The fixture sets up
 * the static Map before a test and clears it afterwards, so one test's items do not reach the
 * next. Tests put bare entities onto cells through EntityPlace, then compare what MapFind, MapStat
 * and MapTraversal report.
 */
#include <gmock/gmock.h>

#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapInfo.h"
#include "GameMerge/board/MapQuery.h"
#include "support/GameTest.h"

using namespace GameMerge;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

/// A board of bare cells and bare items, without views.
class MergeBoardTest : public EngineTest {
protected:
    MergeBoardTest() { MapInit::exe(); }
    ~MergeBoardTest() override { Map::clear(); }

    static EntityPtr put(const std::string& id, Vec2i coord) {
        auto e = std::make_shared<Entity>();
        e->id = id;
        EntityPlace::bind(e, *Map::getCell(coord));
        return e;
    }
    static void fillAllBut(std::initializer_list<Vec2i> empty) {
        MapTraversal::allCells([&](Cell& cell) {
            if (std::ranges::find(empty, cell.coord) == empty.end()) put("201_001", cell.coord);
        });
    }
    static Vec2 centre(Vec2i coord) { return Map::getCell(coord)->presentation.localPos; }
    // A null cell becomes (-1, -1), which is no cell of the board, so a search that finds nothing
    // is compared like any other result.
    static Vec2i coordOf(const Cell* cell) { return cell ? cell->coord : Vec2i(-1); }
};

} // namespace

TEST_F(MergeBoardTest, CellsAreLaidOutAroundTheBoardsOrigin) {
    // Tiles are 95 apart and the middle cell (3, 4) lies at the origin: (0, 0) gives x = (0 - 3) *
    // 95 = -285 and y = (0 - 4) * 95 = -380.
    EXPECT_EQ(CellPosCalc::layout({0, 0}), Vec2(-285, -380));
    EXPECT_EQ(CellPosCalc::layout({6, 8}), Vec2(285, 380));
    EXPECT_EQ(CellPosCalc::layout({3, 4}), Vec2(0, 0));
    ASSERT_EQ(Map::data.size(), 9u);
    // Rows are the outer index, so data[y][x] holds the cell (x, y).
    EXPECT_EQ(Map::data[8][6]->coord, Vec2i(6, 8));
    EXPECT_EQ(Map::data[8][6]->presentation.localPos, Vec2(285, 380));
}

TEST_F(MergeBoardTest, ThePointerPicksTheNearestCellWithinOneTile) {
    const struct {
        Vec2 point;
        Vec2i cell;
    } cases[] = {
        {{0, 0}, {3, 4}},
        {{-285 + 47.5f, -380}, {1, 0}}, // half-way: the later cell in the standard order
        {{-285, -380 + 47.5f}, {0, 1}}, // half-way upward: the row above comes later
        {{-285 - 95, -380}, {0, 0}},    // exactly one tile off the board still reaches the edge
        {{-285 - 96, -380}, {-1, -1}},  // farther picks nothing
        {{400, 0}, {-1, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coordOf(MapFind::findCellNearest(c.point)), c.cell) << c.point.x << "," << c.point.y;
}

TEST_F(MergeBoardTest, TheNearestEmptyCellIsFoundHoweverFarAndNeverTheCellItself) {
    fillAllBut({{3, 4}, {6, 8}});
    // (3, 4) is 5 tiles away, (6, 8) is 10.
    EXPECT_EQ(coordOf(MapFind::findCellEmptyNearest(*Map::getCell({0, 0}))), Vec2i(3, 4));
    // The starting cell is left out although it is empty, so the search goes on to (6, 8).
    EXPECT_EQ(coordOf(MapFind::findCellEmptyNearest(*Map::getCell({3, 4}))), Vec2i(6, 8));
    EXPECT_EQ(coordOf(MapFind::findCellEmptyNearest(centre({6, 7}))), Vec2i(6, 8));

    put("201_001", {6, 8});
    EXPECT_EQ(MapFind::findCellEmptyNearest(*Map::getCell({3, 4})), nullptr) << "its own cell is the only empty one";
    EXPECT_EQ(coordOf(MapFind::findCellEmptyNearest(centre({0, 0}))), Vec2i(3, 4));
    put("201_001", {3, 4});
    EXPECT_EQ(MapFind::findCellEmptyNearest(Vec2(0)), nullptr);
}

TEST_F(MergeBoardTest, EqualDistancesGoToTheFirstEmptyCellInStandardOrder) {
    // (3, 3), (2, 4), (4, 4) and (3, 5) all lie one tile from (3, 4); (3, 3) comes first.
    fillAllBut({{3, 5}, {4, 4}, {2, 4}, {3, 3}});
    EXPECT_EQ(coordOf(MapFind::findCellEmptyNearest(*Map::getCell({3, 4}))), Vec2i(3, 3));
}

TEST_F(MergeBoardTest, AnItemHoldsExactlyOneCellWhereverItMoves) {
    const EntityPtr e = put("201_001", {0, 0});
    // Binding again without unbinding first has to free the cell left behind, or (0, 0) would go
    // on holding the item.
    EntityPlace::bind(e, *Map::getCell({1, 0}));
    EntityPlace::exeInstant(e, *Map::getCell({2, 0}));
    EXPECT_EQ(Map::getCell({0, 0})->entity, nullptr);
    EXPECT_EQ(Map::getCell({1, 0})->entity, nullptr);
    EXPECT_EQ(Map::getCell({2, 0})->entity, e);
    EXPECT_EQ(e->cell, Map::getCell({2, 0}));

    EntityPlace::unbind(e);
    EXPECT_EQ(e->cell, nullptr);
    EXPECT_EQ(Map::getCell({2, 0})->entity, nullptr);

    // Dropping the board leaves an item held elsewhere unbound rather than pointing at a cell that is gone.
    EntityPlace::bind(e, *Map::getCell({2, 0}));
    // The fixture's destructor clears the map once more after this, so clear() has to work on a
    // board already dropped.
    Map::clear();
    EXPECT_EQ(e->cell, nullptr);
}

TEST_F(MergeBoardTest, WebbedItemsAreNotCountedAsFree) {
    put("201_001", {0, 0});
    put("201_001", {1, 0});
    put("201_001", {2, 0})->presentation.spiderWeb = Engine::Node::create("Web");
    put("202_001", {0, 1})->presentation.spiderWeb = Engine::Node::create("Web");
    const auto total = MapStat::getFreeEntityTotal();
    // The one 202_001 is webbed, so its id gets no entry at all instead of a zero.
    EXPECT_EQ(total.size(), 1u);
    EXPECT_EQ(total.at("201_001"), 2);
}

TEST_F(MergeBoardTest, TraversalsKeepTheirOrderAndStopWhenAsked) {
    // Placed as a, b, c, but walked row by row from y = 0 with x rising: a (1, 0), c (6, 0), b (0,
    // 8).
    put("a", {1, 0});
    put("b", {0, 8});
    put("c", {6, 0});
    std::string order;
    MapTraversal::allEntities([&](const EntityPtr& e) { order += e->id; });
    EXPECT_EQ(order, "acb");
    order.clear();
    MapTraversal::allEntitiesWhile([&](const EntityPtr& e) {
        order += e->id;
        // False stops the walk after the current item: c is still added, b is not reached.
        return e->id != "c";
    });
    EXPECT_EQ(order, "ac");
    // (-1, -1) stands for "nothing visited yet", so the first cell is the one kept. The top row is
    // the one with the highest y.
    Vec2i first(-1);
    MapTraversal::allCellsTopBottom([&](Cell& cell) {
        if (first == Vec2i(-1)) first = cell.coord;
    });
    EXPECT_EQ(first, Vec2i(0, 8));
}
