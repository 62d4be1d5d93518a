#include <gmock/gmock.h>

#include <vector>

#include "GameSim/world/map/Astar.h"
#include "WalkFixture.h"

using namespace GameSim;
using Engine::Vec2i;
using testing::ElementsAre;

namespace {

class AstarTest : public WalkFixture {
protected:
    /// The cells of the path found, from the start.
    static std::vector<Vec2i> path(const Vertex& end) {
        std::vector<Vec2i> cells;
        for (const Vertex* v = &end; v; v = v->parent) cells.insert(cells.begin(), v->coord);
        return cells;
    }

    Astar astar;
};

} // namespace

TEST_F(AstarTest, APathGoesAroundBlockedCellsAndThroughCutCorners) {
    lay(R"(
        sssss
        s.s.s
        ss.ss
    )");
    at(4, 1).isObstacle = true;
    ASSERT_TRUE(astar.exe(at(0, 0), at(4, 0)));
    // The wall cells (1,1) and (2,0) touch at a corner, and the search slips between them.
    EXPECT_THAT(path(at(4, 0)), ElementsAre(Vec2i(0, 0), Vec2i(1, 0), Vec2i(2, 1), Vec2i(3, 0), Vec2i(4, 0)));
    EXPECT_EQ(at(4, 0).cost, 1 + 1.414f + 1.414f + 1);
}

TEST_F(AstarTest, AGoalThatCannotBeReachedFailsWithNoPath) {
    lay(R"(
        ss.s
        ss.s
    )");
    EXPECT_FALSE(astar.exe(at(0, 0), at(3, 1)));
    EXPECT_EQ(at(3, 1).parent, nullptr);
    EXPECT_THAT(astar.extracted, testing::SizeIs(4));

    at(1, 0).isObstacle = true;
    EXPECT_FALSE(astar.exe(at(0, 0), at(1, 0)));
    EXPECT_EQ(at(1, 0).parent, nullptr);
    // A blocked start is searched from all the same.
    EXPECT_TRUE(astar.exe(at(1, 0), at(0, 1)));
}

TEST_F(AstarTest, TheStartIsItsOwnPathAndALimitStopsTheSearch) {
    lay("ssss");
    EXPECT_TRUE(astar.exe(at(2, 0), at(2, 0), 1));
    EXPECT_THAT(path(at(2, 0)), ElementsAre(Vec2i(2, 0)));
    EXPECT_FALSE(astar.exe(at(0, 0), at(1, 0), 1));
    // Reaching the goal with the last extraction allowed still succeeds.
    EXPECT_TRUE(astar.exe(at(0, 0), at(1, 0), 2));
    EXPECT_FALSE(astar.exe(at(0, 0), at(3, 0), 3));
    EXPECT_TRUE(astar.exe(at(0, 0), at(3, 0), 4));
}

TEST_F(AstarTest, TiesGoToTheEarlierEntryAndTheFirstWayFound) {
    // From (0,0) to (1,1): straight up, the diagonal and straight right all come to the goal; the diagonal is
    // found first and is cheapest.
    lay(R"(
        ss
        ss
    )");
    ASSERT_TRUE(astar.exe(at(0, 0), at(1, 1)));
    EXPECT_THAT(path(at(1, 1)), ElementsAre(Vec2i(0, 0), Vec2i(1, 1)));

    // Around a block, (0,2) and (2,0) are equally far; up is expanded before right, so the path goes up.
    lay(R"(
        sss
        s#s
        sss
    )");
    ASSERT_TRUE(astar.exe(at(0, 0), at(2, 2)));
    EXPECT_EQ(path(at(2, 2))[1], Vec2i(0, 1));
}

TEST_F(AstarTest, ASecondSearchFindsWhatAFreshOneWould) {
    const char* rows = R"(
        ssssss
        s##s#s
        ssssss
    )";
    lay(rows);
    ASSERT_TRUE(Astar().exe(at(0, 2), at(5, 0)));
    const auto firstTime = path(at(5, 0));
    const float cost = at(5, 0).cost;

    lay(rows);
    ASSERT_TRUE(astar.exe(at(5, 2), at(0, 0)));
    ASSERT_TRUE(astar.exe(at(0, 2), at(5, 0)));
    EXPECT_EQ(path(at(5, 0)), firstTime);
    EXPECT_EQ(at(5, 0).cost, cost);

    // Its marks belonged to the map that was let go: the next search leaves them be and starts clean on the new one.
    lay(rows);
    ASSERT_TRUE(astar.exe(at(0, 2), at(5, 0)));
    EXPECT_EQ(path(at(5, 0)), firstTime);
}
