/*
 * Checks two parts of the world map's debug tools: how a typed level name becomes a level id, and
 * how the two camera rides move. The name check is a plain table of inputs and results, while the
 * rides need the Home scene running and follow the main camera against the first section's path
 * points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "debug/worldmap/UiDebug.h"
#include "debug/worldmap/WorldMapMove.h"

#include "Engine/render/Camera.h"
#include "Engine/tween/Tween.h"

#include "support/GameTest.h"

using Home::UiDebugPanel;

namespace {

class MapDebugTest : public EngineTest {};

} // namespace

TEST_F(MapDebugTest, ATypedLevelNameMayNotReachOutsideTheLevelFolders) {
    struct Case {
        std::string typed, prefix;
        std::optional<std::string> id;
    };
    // The prefix itself climbs a folder, as the third case shows, so the ban on separators and
    // ".." applies to the typed part alone. Empty input gives no id, with or without the prefix.
    const Case cases[] = {
        // Taken as typed: 7 is not 007.
        {"7", "", "7"},
        {"007", "", "007"},
        {"垫子", UiDebugPanel::TestLevelPrefix, "../level_test/垫子"},
        {"", "", std::nullopt},
        {"", UiDebugPanel::TestLevelPrefix, std::nullopt},
        {"../level/001", "", std::nullopt},
        {"..", UiDebugPanel::TestLevelPrefix, std::nullopt},
        {"win/../../user/account", UiDebugPanel::TestLevelPrefix, std::nullopt},
        {"a\\b", "", std::nullopt},
        {"/etc/passwd", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UiDebugPanel::levelId(c.typed, c.prefix), c.id) << c.typed;
}

namespace {

class MapRideTest : public GameTest {
protected:
    MapRideTest() { start("Home").wait(1); }

    static Engine::Vec3 eye() { return Engine::Camera::main()->node()->worldPosition(); }
};

} // namespace

TEST_F(MapRideTest, BothRidesTakeTheCameraAlongTheFirstSectionsPathAtItsHeight) {
    const Engine::NodeRef path = Home::WorldMapMove::firstSectionPath();
    ASSERT_TRUE(path);
    ASSERT_GE(path->childCount(), 4);
    // Height is dropped because the camera rides at its own, which is checked separately.
    const auto ground = [](Engine::Vec3 p) { return Engine::Vec2(p.x, p.z); };
    // Bounds how far the camera may be from its nearest point: with points 10 apart, halfway along
    // a straight step is 5 from both, so a whole step leaves room for curves.
    float longestStep = 0;
    for (int i = 1; i < path->childCount(); ++i)
        longestStep = std::max(longestStep, glm::distance(ground(path->child(i - 1)->worldPosition()),
                                                          ground(path->child(i)->worldPosition())));
    const auto awayFromThePath = [&] {
        float nearest = std::numeric_limits<float>::max();
        for (const Engine::NodeRef& point : path->children())
            nearest = std::min(nearest, glm::distance(ground(point->worldPosition()), ground(eye())));
        return nearest;
    };

    for (const auto ride : {Home::WorldMapMove::worldMapMove1, Home::WorldMapMove::worldMapMove2}) {
        // Stops the previous ride, which would otherwise go on moving the camera during this one.
        // The height is read after that.
        Engine::killAllTweens();
        const float height = eye().y;
        ride();
        const Engine::Vec2 first = ground(path->child(0)->worldPosition());
        // No wait comes before this: the ride must put the camera at the first point at once.
        EXPECT_LT(glm::distance(ground(eye()), first), 0.01f);
        game->wait(1);
        EXPECT_GT(glm::distance(ground(eye()), first), 0.5f);
        EXPECT_LE(awayFromThePath(), longestStep);
        EXPECT_NEAR(eye().y, height, 0.01f);
    }
}
