/*
 * Checks that the obstacle trial paints a cell of the walkable map in the colour of its state only
 * while DebugDraw is enabled, whereas the path drawing's root exists either way.
 */
#include <gtest/gtest.h>

#include "GameSim/test/Test.h"
#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/map/spare/OlderGrid.h"
#include "GameSim/world/scene/WorldNode.h"

#include "support/GameTest.h"

using namespace GameSim;

namespace {

class RestaurantTrialsTest : public GameTest {};

} // namespace

TEST_F(RestaurantTrialsTest, TheObstacleTrialRecoloursTheWalkableMapOnlyWhileItsDrawingIsOn) {
    useFixture("restaurant");
    start("GameSim").wait(0.2);
    const Engine::Ref<Engine::TileMap> map = WorldNode::ins().root->find("PathFinding")->firstBelow<Engine::TileMap>();
    ASSERT_TRUE(map);
    Vertex& cell = *Graph::ins().vertexes.front();
    cell.isObstacle = !cell.isObstacle;

    DebugDraw::tilemap = map;
    GameSim::Test::exe1();
    EXPECT_FALSE(map->colorAt(cell.coord)) << "drawn while switched off";
    EXPECT_TRUE(PathDraw::root);

    DebugDraw::enabled = true;
    GameSim::Test::exe1();
    EXPECT_EQ(map->colorAt(cell.coord), cell.isObstacle ? DebugDraw::ObstacleColor : DebugDraw::FreeColor);
    // Flipped back, so the two enabled runs cover both states: if the first drew the cell as an
    // obstacle, this one must repaint it as free.
    cell.isObstacle = !cell.isObstacle;
    GameSim::Test::exe1();
    EXPECT_EQ(map->colorAt(cell.coord), cell.isObstacle ? DebugDraw::ObstacleColor : DebugDraw::FreeColor);
}
