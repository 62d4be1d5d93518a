/*
 * Checks the grid that is read from a text file and the graph built over it. TileMapLoader has to
 * run first, since GraphGen links the cells it laid.
 */
#include <gtest/gtest.h>

#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/map/spare/OlderGrid.h"

#include "support/GameTest.h"

using namespace GameSim;

namespace {

class OlderGridTest : public EngineTest {
protected:
    ~OlderGridTest() override { Graph::ins().clear(); }
};

} // namespace

TEST_F(OlderGridTest, TheTextFileLaysARectangleWithItsBlockedCells) {
    // The size gives three columns and two rows. The empty entry between the bars and the cell 9,9
    // outside the rectangle add nothing.
    writeData("config/game2/tilemap.txt", "Size=0,0,3,2\nObstacle=1,0||2,1|9,9\n");
    TileMapLoader::exe();
    ASSERT_EQ(TileMap::data.size(), 2u);
    ASSERT_EQ(TileMap::data[0].size(), 3u);
    EXPECT_TRUE(TileMapLoader::getVertex("1,0")->isObstacle);
    EXPECT_TRUE(TileMapLoader::getVertex("2,1")->isObstacle);
    EXPECT_FALSE(TileMapLoader::getVertex("0,1")->isObstacle);
    EXPECT_EQ(TileMapLoader::getVertex("1,1")->pos, Engine::Vec3(0, -50, 0));

    GraphGen::exe();
    EXPECT_EQ(Graph::ins().vertexes.size(), 6u);
    // A corner cell of the rectangle has three neighbours; one on its long edge has five.
    EXPECT_EQ(TileMap::data[0][0]->edges.size(), 3u);
    // This cell, 1,0, is blocked and still has its edges, so blocked cells stay in the graph.
    EXPECT_EQ(TileMap::data[0][1]->edges.size(), 5u);
    EXPECT_EQ(TileMap::data[0][0]->edges[1].weight, Edge::Diagonal);
}
