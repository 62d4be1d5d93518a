/*
 * Lays a camera and a row of markers in an empty scene and checks how a length along the path
 * becomes a camera position and a turn. PathMoveCtrl and PathMove hold static state, so lay() must
 * run first in each test and sets it anew. The camera stands at len while its target runs
 * lookDistance ahead, which makes the path's length less that distance the furthest stop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/render/Camera.h"
#include "Home/path/PathMove.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Home;

namespace {

constexpr float EyeHeight = 60, EyePitch = 40;

/// A camera above the ground and a path of markers on it.
class PathMoveTest : public EngineTest {
protected:
    // The markers become the path in the order they are created. Both distances are set before
    // init(), which already places the camera and its target.
    void lay(const std::vector<Vec3>& points, float look = 5, float stop = 3) {
        eye = Node::create("Main Camera");
        eye->add<Camera>();
        eye->setPosition({0, EyeHeight, -100});
        eye->setRotation({EyePitch, 0, 0});
        const NodeRef path = Node::create("Path");
        for (const Vec3& point : points) Node::create("Point", path)->setPosition(point);
        PathMoveCtrl::lookDistance = look;
        PathMoveCtrl::currentLevelDistance = stop;
        PathMoveInit::init(path);
    }
    static Vec3 target() { return PathMove::ins().targetLook->worldPosition(); }

    NodeRef eye;
};

} // namespace

TEST_F(PathMoveTest, TheCameraRidesThePathAndIgnoresWhatLiesOffIt) {
    lay({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    const std::vector<PathMoveNode>& nodes = PathMove::ins().nodes;
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1].lenToStart, 10);
    EXPECT_EQ(nodes[2].lenToStart, 20);
    // The camera was created at z -100; init() moved it over the first marker and kept its height.
    EXPECT_EQ(eye->worldPosition(), Vec3(0, EyeHeight, 0));

    PathMoveCtrl::position(15);
    EXPECT_EQ(eye->worldPosition(), Vec3(15, EyeHeight, 0));
    // The target is 5 ahead: 15 + 5 = 20, the very end of the path. That makes 15 the last length
    // accepted, and 16 is refused.
    EXPECT_EQ(target(), Vec3(20, 0, 0));
    // Beyond the path's length less the look distance, or below its start: nothing moves, not even clamped.
    for (float beyond : {16.0f, -1.0f}) {
        PathMoveCtrl::position(beyond);
        EXPECT_EQ(PathMoveCtrl::len, 15);
        EXPECT_EQ(eye->worldPosition().x, 15);
    }
}

TEST_F(PathMoveTest, TheCameraTurnsToItsTargetAcrossTheGroundAndKeepsItsPitch) {
    lay({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 30}}, 10);
    // With the target 10 ahead, the camera at 5 stands at (0, 5) on the ground and looks at (5,
    // 10), equal steps in x and z, hence 45 degrees. At 10 it looks along x, and at 20 along z
    // again.
    for (const auto& [at, yaw] : std::vector<std::pair<float, float>>{{0, 0}, {5, 45}, {10, 90}, {20, 0}}) {
        PathMoveCtrl::position(at);
        // The position is set at once, but the turn is checked after a frame has run.
        runFrames(1);
        EXPECT_NEAR(eye->rotation().y, yaw, 1e-3) << "at " << at;
        EXPECT_EQ(eye->rotation().x, EyePitch);
    }
}

TEST_F(PathMoveTest, TwoMarkersOnOneSpotLeaveNoGapInThePath) {
    // The doubled marker makes a stretch of length 0, where a share of the way would be 0 / 0. The
    // steps of 0.5 land exactly on it at 10.
    lay({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 0);
    for (float at = 0; at <= 20; at += 0.5f) {
        Vec3 point;
        ASSERT_TRUE(PathMoveCtrl::getPos(at, point)) << at;
        EXPECT_FLOAT_EQ(point.x, at);
        EXPECT_FALSE(std::isnan(point.z));
    }
}

TEST_F(PathMoveTest, TheCameraStopsShortOfTheNearestPointAndGlidesBetweenStops) {
    lay({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    // Of two points as near, the earlier.
    EXPECT_EQ(PathMoveCtrl::getNearest({5, 8, 0}), 0);
    // The answer is the length at a marker, not at the closest spot between markers: (17, 0, 4) is
    // 5 away from the marker at 20 and about 8.1 from the one at 10.
    EXPECT_EQ(PathMoveCtrl::getNearest({17, 0, 4}), 20);

    PathMoveCtrl::positionLookNearest({19, 0, 0});
    // The marker nearest to 19 is at 20, less the stop distance of 3.
    EXPECT_EQ(PathMoveCtrl::len, 17);
    // A node closer to the start than the stop distance leaves the camera where it is.
    PathMoveCtrl::positionLookNearest({1, 0, 0});
    // The nearest marker is at 0, and 0 - 3 = -3 lies off the path, so the move is refused.
    EXPECT_EQ(PathMoveCtrl::len, 17);

    bool arrived = false;
    // The glide runs between stops, not markers: from 10 - 3 = 7 to 20 - 3 = 17. It is under way
    // after 0.75 seconds and done by 1.55.
    PathMoveCtrl::move({10, 0, 0}, {20, 0, 0}).onComplete([&] { arrived = true; });
    runFor(0.75);
    EXPECT_GT(PathMoveCtrl::len, 7);
    EXPECT_LT(PathMoveCtrl::len, 17);
    EXPECT_FALSE(arrived);
    runFor(0.8);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(PathMoveCtrl::len, 17);
}
