/*
 * Checks how a screen vector maps to a direction and a heading, and how long a tweened shake
 * lasts. Headings run clockwise from up, as 90 degrees minus the vector's angle from the x axis.
 */
#include <gtest/gtest.h>

#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Shows.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameSim;

TEST(OrientationTest, EachScreenVectorHasItsDirectionAndHeading) {
    struct Case {
        Vec2 v;
        int orien;
        float heading;
    };
    // (-50, -25) lies at -153.435 degrees, which gives 243.435; a zero vector counts as angle 0
    // and gives 90.
    const Case cases[] = {
        {{0, 50}, Orien::Up, 0},        {{50, 25}, Orien::UpRight, 63.435f},
        {{100, 0}, Orien::Right, 90},   {{50, -25}, Orien::DownRight, 116.565f},
        {{0, -50}, Orien::Down, 180},   {{-50, -25}, Orien::DownLeft, 243.435f},
        {{-100, 0}, Orien::Left, -90},  {{-50, 25}, Orien::UpLeft, -63.435f},
        {{0.00001f, 50}, Orien::Up, 0}, {{0, 0}, Orien::None, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrientationHelper::calcOrientation(c.v), c.orien) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(OrientationHelper::getRotation(c.v).y, c.heading, 0.001f) << c.v.x << "," << c.v.y;
    }
    EXPECT_EQ(OrientationHelper::getRotation(Orien::DownRight), Vec3(0, 135, 0));
    EXPECT_EQ(OrientationHelper::getRotation(Orien::Up), Vec3(0, 0, 0));
}

class ShakeTest : public EngineTest {};

TEST_F(ShakeTest, EachTurnOfAShakeTakesAFewTenthsOfASecond) {
    const NodeRef button = Node::create("Button");
    AnimHelper::shake(button, 0.5f);
    // 0.5 s of delay, then turns of 0.3 s: -15, 15, and back at 0 with no tween left five turn
    // lengths later.
    runFor(0.5 + 0.3);
    EXPECT_NEAR(button->rotation().z, -15, 0.01f);
    runFor(0.3);
    EXPECT_NEAR(button->rotation().z, 15, 0.01f);
    runFor(5 * 0.3 + 0.05);
    EXPECT_EQ(button->rotation().z, 0);
    EXPECT_FALSE(hasTweens(button));
}
