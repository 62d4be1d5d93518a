/*
 * Checks the walkable map from cell arithmetic up to the blocking of cells by furniture. The plain
 * tests call the isometric, rectangle and street-end helpers directly; the fixture tests lay a
 * text grid, which fills VertexMgr and Graph, and then query the result through VertexFind,
 * PointHelper and TileObstacleHelper. Both stores are singletons, so a grid replaces the one
 * before and nothing may hold a Vertex across lay(). Text rows run from the highest y down, so
 * expected cells are read from the bottom line up.
 */
#include <gmock/gmock.h>

#include <vector>

#include "GameMt/rules/Coord.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/PointHelper.h"
#include "WalkFixture.h"

using namespace GameSim;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
using testing::ElementsAre;

namespace {

std::vector<Vec2i> coordsOf(const std::vector<Vertex*>& list) {
    std::vector<Vec2i> coords;
    for (const Vertex* v : list) coords.push_back(v->coord);
    return coords;
}

// Keeps the iteration order of the map's store, which the tests compare too. That order is the
// tile scan, column by column, and not text order: sorted strings would put "-1,-1" before
// "-2,-1".
std::vector<std::string> keysOf() {
    std::vector<std::string> keys;
    for (const auto& [key, vertex] : VertexMgr::ins().data) keys.push_back(key);
    return keys;
}

class WalkMapTest : public WalkFixture {};

} // namespace

TEST(IsometricTest, PositionsAndCellsConvertBothWays) {
    struct Case {
        Vec2i cell;
        Vec2 lowestCorner;
    };
    // A step in x goes 50 right and 25 up, a step in y 50 left and 25 up, so the lowest corner is
    // ((x - y) * 50, (x + y) * 25). Cell (3, -7) gives (500, -100).
    const Case cases[] = {
        {{0, 0}, {0, 0}},     {{1, 0}, {50, 25}},        {{0, 1}, {-50, 25}},    {{-1, 0}, {-50, -25}},
        {{0, -1}, {50, -25}}, {{-12, 11}, {-1150, -25}}, {{3, -7}, {500, -100}}, {{-6, -5}, {-50, -275}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        EXPECT_EQ(IsometricCoordConvert::coordToPosition(100, 50, c.cell.x, c.cell.y), c.lowestCorner);
        // The centre, and points near each corner inside the diamond, belong to the cell.
        const Vec2 center = c.lowestCorner + Vec2(0, 25);
        // The corners lie 25 above and below the centre and 50 to either side; the points stop
        // short of them because a corner is shared with neighbouring cells. Negative cells are
        // covered since the centre of (-1, 0) works out at x = -0.5, which must round down to -1
        // and not to 0.
        for (const Vec2 inside :
             {center, center + Vec2(0, -24), center + Vec2(0, 24), center + Vec2(-49, 0), center + Vec2(48, 0)}) {
            EXPECT_EQ(
                IsometricCoordConvert::positionToCoord(100, 50, static_cast<int>(inside.x), static_cast<int>(inside.y)),
                c.cell);
        }
    }
}

TEST(IsometricTest, RectangleBordersListTheirCornersTwice) {
    EXPECT_THAT(IsoRect::getRectOffsetCoords(0, 0), ElementsAre(Vec2i(0, 0), Vec2i(0, 0), Vec2i(0, 0), Vec2i(0, 0)));
    // The rectangle follows the screen's axes, not the cells': one step sideways is (1, -1) or
    // (-1, 1), 100 units right or left.
    EXPECT_THAT(IsoRect::getRectOffsetCoords(1, 0),
                ElementsAre(Vec2i(0, 0), Vec2i(1, -1), Vec2i(-1, 1), Vec2i(0, 0), Vec2i(1, -1), Vec2i(-1, 1),
                            Vec2i(1, -1), Vec2i(-1, 1)));
    const auto around = IsoRect::getRectCoords({10, -4}, 2, 1);
    // Two steps sideways and one up or down span 5 by 3 places, whose border has 12 distinct
    // cells. The four corners belong to two sides each, which makes 16 entries.
    EXPECT_EQ(around.size(), 4u + 4 * 2 + 4 * 1);
    EXPECT_EQ(around.front(), Vec2i(11, -3));

    const Vec2i one[] = {{4, -2}};
    // Width and height are the distance between the extreme cells, not a number of cells, so a
    // single cell has size 0. For the three cells below, x runs from 1 to 4 and y from -2 to 3,
    // hence 3 and 5.
    EXPECT_EQ(CoordHelper::getBoundingRect(one), (RectInt{4, -2, 0, 0}));
    const Vec2i three[] = {{4, -2}, {1, 3}, {2, 0}};
    EXPECT_EQ(CoordHelper::getBoundingRect(three), (RectInt{1, -2, 3, 5}));
    // Ends are inclusive: 0..2 and 2..3 share the 2 and overlap, while 0..2 and 3..4 do not.
    EXPECT_TRUE(CoordHelper::isXOverlap({0, 0, 2, 0}, {2, 5, 1, 0}));
    EXPECT_FALSE(CoordHelper::isXOverlap({0, 0, 2, 0}, {3, 0, 1, 0}));
    EXPECT_FALSE(CoordHelper::isYOverlap({0, 4, 0, 1}, {0, 0, 0, 3}));
}

TEST_F(WalkMapTest, TilesFillTheAreasInScanOrderUnderTheirKeys) {
    lay(R"(
        k#v
        se.
    )",
        {-2, -1});

    EXPECT_THAT(keysOf(), ElementsAre("-2,-1", "-2,0", "-1,-1", "0,0"));
    EXPECT_THAT(coordsOf(VertexMgr::ins().shop), ElementsAre(Vec2i(-2, -1)));
    EXPECT_THAT(coordsOf(VertexMgr::ins().kitchen), ElementsAre(Vec2i(-2, 0)));
    EXPECT_THAT(coordsOf(VertexMgr::ins().sales), ElementsAre(Vec2i(0, 0)));
    // A sales spot counts as street as well, so (0, 0) stands in both lists.
    EXPECT_THAT(coordsOf(VertexMgr::ins().street), ElementsAre(Vec2i(-1, -1), Vec2i(0, 0)));
    EXPECT_EQ(Graph::ins().vertexes.size(), 4u);
    // The position of a vertex is the centre of its cell: the lowest corner (0, -50) raised by 25.
    EXPECT_EQ(at(-1, -1).pos, Vec3(0, -25, 0));
    EXPECT_EQ(VertexFind::coord(-1, 0), nullptr);
}

TEST_F(WalkMapTest, LookUpsByPositionTruncateTowardZero) {
    lay(R"(
        ss
        ss
    )",
        {-1, 0});
    // Between -1 and 1 counts as 0 on each axis, so a point just below the origin lies in (0, 0), not (-1, -1).
    EXPECT_EQ(VertexFind::pos({-0.9f, -0.9f, 0}), &at(0, 0));
    EXPECT_EQ(VertexFind::posToCoord({-100, 25, 0}), Vec2i(-1, 1));
    EXPECT_EQ(VertexFind::pos({500, 500, 0}), nullptr);
    // A role's z is its depth order; were it counted, every cell would be as near as the first.
    EXPECT_EQ(VertexFind::nearest({-48, 48, 1e6f}), &at(0, 1));
}

TEST_F(WalkMapTest, NeighboursAreJoinedClockwiseAndCornersAreCut) {
    // (0,0) and (1,1) touch only at a corner, with no cell on either side of it.
    lay(R"(
        ..s
        vs.
        #.e
    )",
        {-1, -1});

    // ElementsAre checks the order as well as the set. A straight step weighs 1 and a diagonal
    // 1.414, and the obstacle at (-1, -1) gets no edge because it has no vertex.
    std::vector<std::pair<Vec2i, float>> edges;
    for (const Edge& edge : at(0, 0).edges) edges.emplace_back(edge.destination->coord, edge.weight);
    EXPECT_THAT(edges, ElementsAre(std::pair(Vec2i(1, 1), 1.414f), std::pair(Vec2i(1, -1), 1.414f),
                                   std::pair(Vec2i(-1, 0), 1.0f)));
    // Every edge has its twin back.
    for (const auto& vertex : Graph::ins().vertexes)
        for (const Edge& edge : vertex->edges)
            EXPECT_TRUE(std::ranges::any_of(edge.destination->edges,
                                            [&](const Edge& back) { return back.destination == vertex.get(); }));
}

TEST_F(WalkMapTest, AMapOfObstaclesAloneHasNoCells) {
    lay("##\n##");
    EXPECT_TRUE(Graph::ins().vertexes.empty());
    // Look-ups and draws on an empty map answer null instead of failing, so callers have to check.
    EXPECT_EQ(VertexFind::nearest({0, 0, 0}), nullptr);
    EXPECT_EQ(VertexFind::pos({0, 25, 0}), nullptr);
    EXPECT_EQ(PointHelper::hallRndEmpty(), nullptr);
}

TEST_F(WalkMapTest, ABlockedCellKeepsItsEdgesAndIsDrawnOnlyAsTheLastResort) {
    lay("ss");
    // Unlike a # tile, which never becomes a vertex, this flag leaves the cell in the graph and
    // only steers the draw. When all hall cells are blocked, the draw falls back to a blocked one
    // rather than null.
    at(1, 0).isObstacle = true;
    EXPECT_EQ(at(1, 0).edges.size(), 1u);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(PointHelper::hallRndEmpty(), &at(0, 0));
    at(0, 0).isObstacle = true;
    EXPECT_EQ(PointHelper::hallRndEmpty(), &at(0, 0));
}

TEST_F(WalkMapTest, AnArticleFreesOnlyTheCellsItBlocked) {
    lay(R"(
        sss
        sss
    )");
    const Engine::NodeRef article = Engine::Node::create("Table", world);
    // The offset (5, 5) falls outside the grid and is skipped, which is why two vertices are
    // recorded for three offsets.
    article->add<ComOccupiedTile>()->offset = {{0, 0}, {1, 0}, {5, 5}};
    article->setPosition(Vec3(0, 25, 0));
    TileObstacleHelper::set(*article, true);
    EXPECT_TRUE(at(0, 0).isObstacle && at(1, 0).isObstacle);
    EXPECT_EQ(article->get<ComOccupiedTile>()->vertices.size(), 2u);

    // Another article blocked (2, 1) meanwhile; moving this one before it is freed must not free others' cells.
    at(2, 1).isObstacle = true;
    // (50, 75) is the centre of (2, 1). Cells worked out from this new position would free (2, 1)
    // and leave the first two blocked, so freeing has to go by the recorded vertices.
    article->setPosition(Vec3(50, 75, 0));
    TileObstacleHelper::set(*article, false);
    EXPECT_FALSE(at(0, 0).isObstacle || at(1, 0).isObstacle);
    EXPECT_TRUE(at(2, 1).isObstacle);
}

TEST_F(WalkMapTest, ASecondEntryBuildsTheSameMapAfresh) {
    const char* rows = R"(
        kkv
        sse
    )";
    lay(rows);
    // Both snapshots hold values and not Vertex pointers, so they can still be compared after the
    // first map is cleared.
    const auto keys = keysOf();
    const auto street = coordsOf(VertexMgr::ins().street);
    VertexMgr::ins().clear();
    Graph::ins().clear();
    lay(rows);
    EXPECT_EQ(keysOf(), keys);
    EXPECT_EQ(coordsOf(VertexMgr::ins().street), street);
    EXPECT_EQ(Graph::ins().vertexes.size(), keys.size());
}

TEST(PointHelperTest, StreetEndsArePairedByIndex) {
    // The groups are the two ends of the street. Equal x means that both points came from the same
    // index, different y that they came from opposite ends.
    const BornGroups groups{{{0, 0, 0}, {1, 0, 0}}, {{0, 9, 0}, {1, 9, 0}}};
    for (int draw = 0; draw < 20; ++draw) {
        const auto [from, to] = PointHelper::bornRndPair(groups);
        EXPECT_EQ(from.x, to.x);
        EXPECT_NE(from.y, to.y);
    }
    // Without any points the answer is the origin, not an error.
    EXPECT_EQ(PointHelper::bornRndPair({}), std::pair(Vec3(0), Vec3(0)));
    EXPECT_EQ(PointHelper::bornRnd({}), Vec3(0));
}
