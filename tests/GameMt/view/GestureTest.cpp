/*
 * Checks the two halves of swipe input: exe turns the vector from posOrigin to the finger into a
 * number, 0 for too short a drag, and getCoordTarget turns that number into the neighbouring cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Engine/ui/Canvas.h"
#include "GameMt/view/touch/UiTouch.h"

using namespace GameMt;

TEST(GestureTest, ADragIsNamedByItsAngleWithTheDiagonalsGoingUpOrDown) {
    struct Case {
        float degrees;
        int gesture;
    };
    // 1 is up, 2 right, 3 down and 4 left. The exact diagonals belong to the vertical pair: 45 and
    // 135 give 1, -45 and -135 give 3.
    const Case cases[] = {{90, 1},  {45, 1},  {135, 1},  {0, 2},   {-30, 2},
                          {-90, 3}, {-45, 3}, {-135, 3}, {180, 4}, {150, 4}};
    GestureRecognition recognition;
    recognition.posOrigin = {100, -40};
    // Far past the threshold at any window size.
    const float reach = 100 * GestureRecognition::thresholdPixels / Engine::Screen::pixelsPerUnit();
    for (const Case& test : cases) {
        const double radians = test.degrees * std::numbers::pi / 180;
        const Engine::Vec2 to = recognition.posOrigin + reach * Engine::Vec2(std::cos(radians), std::sin(radians));
        EXPECT_EQ(recognition.exe(to), test.gesture) << test.degrees;
    }
    // Nine tenths of the threshold, turned from pixels into units, is still no drag.
    const float short_ = 0.9f * GestureRecognition::thresholdPixels / Engine::Screen::pixelsPerUnit();
    EXPECT_EQ(recognition.exe(recognition.posOrigin + Engine::Vec2(short_, 0)), 0);
}

TEST(GestureTest, EachGestureAimsAtItsNeighbour) {
    const Coord c{3, 5};
    EXPECT_EQ(UiTouch::getCoordTarget(c, 1), (Coord{3, 6}));
    EXPECT_EQ(UiTouch::getCoordTarget(c, 2), (Coord{4, 5}));
    EXPECT_EQ(UiTouch::getCoordTarget(c, 3), (Coord{3, 4}));
    EXPECT_EQ(UiTouch::getCoordTarget(c, 4), (Coord{2, 5}));
}
