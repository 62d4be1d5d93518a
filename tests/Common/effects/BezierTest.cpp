/*
 * Checks quadratic and cubic Bezier sampling and the length of a sampled path. The length adds up
 * the straight pieces between neighbouring points, so it depends on which points the path holds.
 */
#include "Common/effects/Bezier.h"

#include <gtest/gtest.h>

using namespace Common;
using Engine::Vec3;

TEST(BezierTest, APathSamplesTheCurveAfterItsStartAndEndsExactlyAtItsEnd) {
    const std::vector<Vec3> path = Bezier::Bezier2Path({0, 0, 0}, {39, -30, 0}, {78, 0, 0}, 5);
    // The samples lie at t = i / 5. At t = 0.2 the middle point weighs 0.32 and the end 0.04, so x
    // is 12.48 + 3.12 = 15.6 and y is -9.6.
    const std::vector<Vec3> expected{{15.6f, -9.6f, 0}, {31.2f, -14.4f, 0}, {46.8f, -14.4f, 0}, {62.4f, -9.6f, 0}};
    ASSERT_EQ(path.size(), 5u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(glm::distance(path[i], expected[i]), 0, 1e-4f) << i;
    EXPECT_EQ(path.back(), Vec3(78, 0, 0));
    // The start isn't in the path, so the piece leading to the first sample isn't counted: 16.32 +
    // 15.6 + 16.32 + 18.32 = 66.56.
    EXPECT_NEAR(BezierHelper::getPathLen(path), 66.56f, 0.01f);

    EXPECT_EQ(Bezier::Bezier2Path({0, 0, 0}, {5, 5, 0}, {9, 1, 2}, 1), std::vector<Vec3>{Vec3(9, 1, 2)});
    EXPECT_TRUE(Bezier::Bezier2Path({0, 0, 0}, {5, 5, 0}, {9, 1, 2}, 0).empty());
    EXPECT_TRUE(Bezier::Bezier3Path({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, -1).empty());
}

TEST(BezierTest, ACubicPathRunsThroughItsControlPointsWeightedByT) {
    const Vec3 p(4, -2, 1);
    const std::vector<Vec3> still = Bezier::Bezier3Path(p, p, p, p, 3);
    ASSERT_EQ(still.size(), 3u);
    for (const Vec3& point : still) EXPECT_NEAR(glm::distance(point, p), 0, 1e-5f);
    EXPECT_NEAR(BezierHelper::getPathLen(still), 0, 1e-5f);

    // Halfway along, the weights are 1/8, 3/8, 3/8 and 1/8.
    EXPECT_NEAR(glm::distance(Bezier::Bezier3({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, 0.5f), Vec3(4, 6, 0)), 0,
                1e-5f);
    EXPECT_EQ(Bezier::Bezier3Path({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, 4).back(), Vec3(8, 0, 0));
    EXPECT_EQ(BezierHelper::getPathLen({Vec3(1, 1, 1)}), 0);
}
