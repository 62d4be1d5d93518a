/*
 * Blocks two cells of a small generated grid and checks the logged text.
 */
#include <gtest/gtest.h>

#include "debug/restaurant/PathFinding.h"

#include "GameSim/world/map/spare/OlderGrid.h"

#include "support/GameTest.h"

using namespace GameSim;

namespace {

class PathFindingTest : public EngineTest {};

} // namespace

TEST_F(PathFindingTest, TheLoggedGridNamesItsSizeAndBlockedCellsInRowOrder) {
    TileMapGen::exe(0, 0, 3, 2);
    EXPECT_EQ(PathFinding::mapData(0, 0, 3, 2), "地图数据：\nSize = 0,0,3,2\nObstacle=\n");
    // Indexed row first but logged column first: data[1][2] appears as 2,1, after 1,0 from the row
    // above.
    TileMap::data[1][2]->isObstacle = true;
    TileMap::data[0][1]->isObstacle = true;
    EXPECT_EQ(PathFinding::mapData(0, 0, 3, 2), "地图数据：\nSize = 0,0,3,2\nObstacle=1,0|2,1|\n");
}
