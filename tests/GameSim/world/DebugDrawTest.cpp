/*
 * Checks the colours that path searches and the obstacle pass leave on the tile map. The fixture
 * lays a grid of five by three cells with two blocked ones; each test sets the static DebugDraw
 * state, runs searches through RoleMove::getPath and reads the colours back cell by cell. The map
 * has to be set and the drawing enabled before anything is coloured.
 */
#include <gmock/gmock.h>

#include <vector>

#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleMove.h"
#include "WalkFixture.h"

using namespace GameSim;
using Engine::Vec2i;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class DebugDrawTest : public WalkFixture {
protected:
    DebugDrawTest() {
        lay(R"(
            sssss
            sssss
            sssss)");
        // Two blocked cells out of 15 leave the 13 free ones that a test counts below.
        at(1, 1).isObstacle = true;
        at(3, 1).isObstacle = true;
        map = world->find("PathFinding")->firstBelow<Engine::TileMap>();
        walker.presentation.root = Engine::Node::create("Walker", world);
    }
    ~DebugDrawTest() override {
        // The drawing state and the path finder are static, so both are reset before the next test
        // lays its own grid.
        DebugDraw::release();
        RoleMove::astar().reset();
    }

    void switchOn() {
        DebugDraw::tilemap = map;
        // The flag has to be set before drawObstacle, which colours nothing while it is off.
        DebugDraw::enabled = true;
        DebugDraw::drawObstacle();
    }

    /// A search from where the walker stands, as a walk begins.
    void walk(Vec2i from, Vec2i to) {
        // The search is given only its goal; its start comes from where the walker's node stands,
        // so the node is moved first.
        walker.presentation.root->setPosition(at(from.x, from.y).pos);
        RoleMove::getPath(walker, &at(to.x, to.y));
    }

    std::vector<Vec2i> cellsColoured(Engine::Color color) const {
        std::vector<Vec2i> cells;
        for (const auto& vertex : Graph::ins().vertexes)
            if (map->colorAt(vertex->coord) == color) cells.push_back(vertex->coord);
        return cells;
    }

    Engine::Ref<Engine::TileMap> map;
    Role walker;
};

} // namespace

TEST_F(DebugDrawTest, SwitchedOffAPathSearchColoursNothing) {
    DebugDraw::tilemap = map;
    walk({0, 0}, {4, 2});
    // Both ways to colour the map, the search and the obstacle pass, must heed the flag even when
    // a map is set.
    DebugDraw::drawObstacle();
    for (const auto& vertex : Graph::ins().vertexes) EXPECT_FALSE(map->colorAt(vertex->coord));
    EXPECT_TRUE(DebugDraw::path.empty());
}

TEST_F(DebugDrawTest, EachSearchShowsItsOwnPathOverTheBlockedAndFreeCells) {
    switchOn();
    EXPECT_THAT(cellsColoured(DebugDraw::ObstacleColor), UnorderedElementsAre(Vec2i(1, 1), Vec2i(3, 1)));
    EXPECT_EQ(cellsColoured(DebugDraw::FreeColor).size(), 13u);

    walk({0, 0}, {4, 0});
    // The path is listed from the goal back to the start, so (4, 0) comes first.
    EXPECT_THAT(DebugDraw::path, ElementsAre(Vec2i(4, 0), Vec2i(3, 0), Vec2i(2, 0), Vec2i(1, 0), Vec2i(0, 0)));

    // The second path's cells alone are green: the first one's are free again, and the blocked stay blocked.
    walk({0, 2}, {2, 2});
    EXPECT_THAT(DebugDraw::path, ElementsAre(Vec2i(2, 2), Vec2i(1, 2), Vec2i(0, 2)));
    EXPECT_THAT(cellsColoured(DebugDraw::PathColor), UnorderedElementsAre(Vec2i(2, 2), Vec2i(1, 2), Vec2i(0, 2)));
    EXPECT_EQ(map->colorAt({4, 0}), DebugDraw::FreeColor);
    EXPECT_EQ(cellsColoured(DebugDraw::ObstacleColor).size(), 2u);
}

TEST_F(DebugDrawTest, LeavingTheSceneSwitchesTheDrawingOff) {
    switchOn();
    walk({0, 0}, {4, 0});
    DebugDraw::release();
    // Wipes what the first walk coloured, so that any path colour found afterwards could only come
    // from the second.
    map->clearColors();
    walk({0, 2}, {4, 2});
    EXPECT_FALSE(DebugDraw::enabled);
    EXPECT_TRUE(DebugDraw::path.empty());
    EXPECT_TRUE(cellsColoured(DebugDraw::PathColor).empty());
}
