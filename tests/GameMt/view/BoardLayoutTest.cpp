/*
 * Checks how the board is centred and how the border of a region is found, on grids built by hand.
 * One half lays out cells around the playable rectangle and compares positions. The other passes a
 * list of cells through BorderFindCell and feeds its items to the searches for corners and for the
 * outline. Expected values depend on the order of sides, which is up, right, down, left with y
 * growing upwards.
 */
#include <gmock/gmock.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/view/board/BorderFind.h"
#include "GameMt/view/board/MapDraw.h"
#include "GameMt/view/board/MapLayout.h"

using namespace GameMt;
using testing::ElementsAre;

namespace {

class BoardLayoutTest : public MtTest {
protected:
    static Cell* at(int x, int y) { return MapHelper::getCell(x, y); }
    static Engine::Vec2 pos(int x, int y) { return Engine::Vec2(at(x, y)->presentation.localPos); }
    static std::vector<Cell*> cells(std::initializer_list<Coord> coords) {
        std::vector<Cell*> list;
        for (const Coord coord : coords) list.push_back(MapHelper::getCell(coord));
        return list;
    }
    static void block(Cell& cell) { EntityCellRelation::bind(*EntityCache::ins().get("Block"), cell); }
    /// Blockers everywhere but in these columns and rows.
    static void playOnly(int left, int right, int low, int high) {
        MapTraversal::allCells([&](Cell& cell) {
            const auto [x, y] = cell.coord;
            if (x < left || x > right || y < low || y > high) block(cell);
        });
    }
    static std::vector<Cell*> wholeGrid() {
        std::vector<Cell*> all;
        MapTraversal::allCells([&](Cell& cell) { all.push_back(&cell); });
        return all;
    }
};

} // namespace

TEST_F(BoardLayoutTest, ThePlayableRectangleIsCentredOnTheBoard) {
    // Every playable cell is empty: an empty cell counts.
    playOnly(1, 9, 0, 8);
    MapLayout::center();
    // The rectangle is nine cells wide and high, so its middle is cell (5, 4). Steps are 78 units:
    // column 1 lies four steps to the left, at -312.
    EXPECT_EQ(pos(1, 0), Engine::Vec2(-312, -312));
    EXPECT_EQ(pos(9, 8), Engine::Vec2(312, 312));
    EXPECT_EQ(pos(5, 4), Engine::Vec2(0, 0));
    // Blockers and cells outside the rectangle are laid out on the same steps.
    EXPECT_EQ(pos(0, 10), Engine::Vec2(-390, 468));

    const std::vector<Engine::Vec3> byCenter2 = [] {
        std::vector<Engine::Vec3> all;
        MapTraversal::allCells([&](Cell& cell) { all.push_back(cell.presentation.localPos); });
        return all;
    }();
    // The second way of centring has to give the same positions; the index works because both
    // walks visit the cells in the same order.
    MapLayout::center1();
    size_t i = 0;
    MapTraversal::allCells([&](Cell& cell) { EXPECT_EQ(cell.presentation.localPos, byCenter2[i++]); });
}

TEST_F(BoardLayoutTest, AnEvenWidthPutsNoCellOnTheMiddleLine) {
    playOnly(2, 7, 3, 5);
    MapLayout::center();
    std::vector<float> xs;
    for (int x = 2; x <= 7; ++x) xs.push_back(pos(x, 4).x);
    // Columns 2 to 7 have their middle at 4.5, so the nearest cells lie half a step away, at -39
    // and 39, and column 2 at -2.5 * 78 = -195.
    EXPECT_THAT(xs, ElementsAre(-195, -117, -39, 39, 117, 195));
}

TEST_F(BoardLayoutTest, AGridOfBlockersKeepsItsEmptyRectangle) {
    MapTraversal::allCells(block);
    int left = 0, right = 0, top = 0, bottom = 0;
    MapLayout::getCoordRect(left, right, top, bottom);
    // With no playable cell the rectangle stays inverted, its low bounds at 999 and its high ones
    // at -1. Centring has to get through that without failing.
    EXPECT_EQ(std::tuple(left, right, top, bottom), std::tuple(999, -1, 999, -1));
    MapLayout::center();
}

TEST_F(BoardLayoutTest, ALoneCellIsFramedOnEverySideAndOutlinedClockwise) {
    const std::vector<Cell*> region = cells({{5, 5}});
    const auto items = BorderFindCell::exe(region);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    // The neighbours outside the region, one per side. A side that has a region cell next to it
    // would not be a border.
    EXPECT_THAT(items->front().borders, ElementsAre(at(5, 6), at(6, 5), at(5, 4), at(4, 5)));

    const CornerFind::Ret corners = CornerFind::exe(*items);
    EXPECT_THAT(corners.corners1, ElementsAre(CornerFind::Corner{at(5, 5), 0}, CornerFind::Corner{at(5, 5), 1},
                                              CornerFind::Corner{at(5, 5), 2}, CornerFind::Corner{at(5, 5), 3}));
    EXPECT_TRUE(corners.corners2.empty());

    std::vector<std::pair<int, int>> sides;
    for (const BorderSeq::Item& item : BorderSeq::exe(*items)) sides.emplace_back(item.cellDir, item.dir);
    // Each side is paired with the direction in which it is walked: the upper one to the right,
    // the right one down, and so on round the cell.
    EXPECT_THAT(sides, ElementsAre(std::pair(SideUp, BorderSeq::DirRight), std::pair(SideRight, BorderSeq::DirDown),
                                   std::pair(SideDown, BorderSeq::DirLeft), std::pair(SideLeft, BorderSeq::DirUp)));
}

TEST_F(BoardLayoutTest, InnerCornersStandWhereRegionCellsTouchDiagonallyRoundAnOutsideCell) {
    // An L of three cells: the corner in its bend.
    const auto bend = BorderFindCell::exe(cells({{3, 3}, {4, 3}, {3, 4}}));
    ASSERT_TRUE(bend);
    // The bend lies at cell (4, 4), which is outside the region while its neighbours (4, 3) and
    // (3, 4) are inside.
    EXPECT_THAT(CornerFind::find2(*bend), ElementsAre(CornerFind::Corner2{3, {at(4, 3), 0}, {at(3, 4), 2}}));

    // Two cells that touch only at a corner: the point is found from both, with two shapes.
    const auto pinch = BorderFindCell::exe(cells({{3, 3}, {4, 4}}));
    ASSERT_TRUE(pinch);
    EXPECT_THAT(CornerFind::find2(*pinch), ElementsAre(CornerFind::Corner2{2, {at(3, 3), 1}, {at(4, 4), 3}},
                                                       CornerFind::Corner2{0, {at(4, 4), 3}, {at(3, 3), 1}}));
}

TEST_F(BoardLayoutTest, TheGridsOwnEdgeIsNoOpenSide) {
    const auto items = BorderFindCell::exe(wholeGrid());
    ASSERT_TRUE(items);
    // An 11 by 11 grid has 4 * 10 = 40 cells on its rim. They are listed although no cell lies
    // beyond them, so their borders are null and give neither corners nor an outline.
    EXPECT_EQ(items->size(), 40u);
    for (const BorderFindCell::Item& item : *items)
        EXPECT_THAT(item.borders, ElementsAre(nullptr, nullptr, nullptr, nullptr)) << item.cell->coord.toString();
    const CornerFind::Ret corners = CornerFind::exe(*items);
    EXPECT_TRUE(corners.corners1.empty());
    EXPECT_TRUE(corners.corners2.empty());
    EXPECT_TRUE(BorderSeq::exe(*items).empty());
}

TEST_F(BoardLayoutTest, OnlyEnclosedAreasAreRegions) {
    // An area that reaches the grid's edge on the left, and an enclosed one on the right.
    lay("XXXXXXXXXXX\n"
        "..XXXXXXXXX\n"
        "XXXXXX..XXX\n"
        "XXXXXX..XXX\n"
        "XXXXXXXXXXX\n"
        "XXXXXXXXXXX\n"
        "XXXXXXXXXXX\n"
        "XXXXXXXXXXX\n"
        "XXXXXXXXXXX\n"
        "XXXXXXXXXXX\n"
        "XXXXXXXXXXX\n");
    // The first row of the text is the top one, y = 10, so the area on the left is (0, 9) and (1,
    // 9). With the flag set, an area that touches the grid's edge is refused; without it the same
    // cells are returned.
    EXPECT_FALSE(MapSearch::exe(Map::ins(), {0, 9}, true));
    EXPECT_THAT(*MapSearch::exe(Map::ins(), {0, 9}, false), testing::UnorderedElementsAre(at(0, 9), at(1, 9)));
    EXPECT_THAT(*MapSearch::exe(Map::ins(), {6, 7}, true),
                testing::UnorderedElementsAre(at(6, 7), at(7, 7), at(6, 8), at(7, 8)));
    // The search starts on a blocker here, and so there is no area to return.
    EXPECT_FALSE(MapSearch::exe(Map::ins(), {3, 3}, true));
}
