/*
 * Lays small boards from text and asks for the prop's random path from a chosen cell. The random
 * state is seeded before each path that is compared, so that equal seeds must give equal paths;
 * the second board leaves the path nowhere to go.
 */
#include <gtest/gtest.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/view/prop/AttackPath.h"

using namespace GameMt;

namespace {

std::vector<Coord> coordsOf(const std::vector<Cell*>& path) {
    std::vector<Coord> coords;
    for (const Cell* cell : path) coords.push_back(cell->coord);
    return coords;
}

} // namespace

TEST_F(MtTest, ThePathWalksToNeighboursItHasNotVisitedAndReplaysWithTheSameRandomState) {
    lay("12341\n"
        "23412\n"
        "34123\n");
    Cell& start = *MapHelper::getCell(2, 1);
    // Making a path uses up random numbers, so the same seed is set again before the second call.
    RndLogic::ins().init(11);
    const std::vector<Cell*> first = AttackPath::getPath(start, AttackPath::pathLength);
    RndLogic::ins().init(11);
    const std::vector<Cell*> again = AttackPath::getPath(start, AttackPath::pathLength);

    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(coordsOf(first), coordsOf(again));
    EXPECT_EQ(first.front(), &start);
    for (size_t i = 1; i < first.size(); ++i) {
        const Coord step = first[i]->coord - first[i - 1]->coord;
        // Diagonal steps count as neighbours: from (2,1) to (3,2) both differences are 1.
        EXPECT_TRUE(std::abs(step.x) <= 1 && std::abs(step.y) <= 1) << first[i]->coord.toString();
        EXPECT_EQ(std::count(first.begin(), first.end(), first[i]), 1);
    }
}

TEST_F(MtTest, APathHemmedInByBlocksAndTheEdgeHitsOnlyTheChosenCell) {
    lay("XX3\n"
        "1X3\n"
        "XX3\n");
    // Row 1, x = 0: the board's edge on the left, blocks on every other side.
    Cell& corner = *MapHelper::getCell(0, 1);
    const std::vector<Cell*> path = AttackPath::getPath(corner, AttackPath::pathLength);
    // The path still holds its start, so its length is 1 and not the full 5.
    EXPECT_EQ(coordsOf(path), std::vector<Coord>{corner.coord});
}
