/*
 * Covers raw touch input and the joystick built for it, from pointer or finger data to callbacks.
 * The tests write each callback into one string with its position, so order, count and coordinates
 * are compared at once. Mouse tests run a frame after each pointer step because the input reports
 * by frame, while the finger test hands a list of touches straight to the mobile part. The
 * joystick tests place the stick off centre, which separates its own coordinates from those of the
 * canvas.
 */
#include "Ox/extras/ui/TouchInput.h"
#include "Ox/extras/ui/UiJoystick.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "Engine/ui/Canvas.h"
#include "support/UiTest.h"

using namespace Engine;
using Ox::Ui::TouchInputEventArg;

namespace {

/// A window the size of the design, so that a canvas unit is a pixel.
constexpr Vec2i WindowPixels{750, 1334};

class TouchInputTest : public UiTest {
protected:
    // With the origin in the middle, the window runs from -375 to 375 across; the tests leave it
    // by going to x 500.
    TouchInputTest() { Screen::setPixelSize(WindowPixels); }

    /// Logs each event as its letter, finger and place in canvas space.
    Ox::Ui::TouchInputCallback log(char letter) {
        return [this, letter](const TouchInputEventArg& e) {
            const Vec2 at = Screen::toWorld(e.position);
            // Adding 0.0f turns a negative zero into a plain zero, which would otherwise be
            // printed as -0.
            heard += fmt::format("{}{}({},{}) ", letter, e.id, at.x + 0.0f, at.y + 0.0f);
        };
    }
    void logAll(auto& source) {
        source.onDown = log('D');
        source.onMove = log('M');
        source.onUp = log('U');
        source.onOut = log('O');
    }
    static std::string vec(Vec2 v) { return fmt::format("({},{})", v.x, v.y); }
};

} // namespace

TEST_F(TouchInputTest, TheMouseReportsWhereItIsNowAndNothingWhileItStandsStill) {
    const NodeRef canvas = build("");
    logAll(*canvas->add<Ox::Ui::TouchInput>());

    Pointer::press({10, 20});
    // Three frames without movement add no event to the log.
    runFrames(3);
    Pointer::move({40, 20});
    runFrames(2);
    Pointer::release({40, 20});
    runFrames(1);
    EXPECT_EQ(heard, "D0(10,20) M0(40,20) U0(40,20) ");

    heard.clear();
    Pointer::press({0, 0});
    runFrames(1);
    Pointer::move({500, 0});
    runFrames(1);
    // Coming back into the window with the button still held does not start a new press.
    Pointer::move({100, 0});
    runFrames(1);
    EXPECT_EQ(heard, "D0(0,0) O0(500,0) ") << "leaving the window ends the press";
}

TEST_F(TouchInputTest, TouchesComeInTouchOrderEachWithItsFinger) {
    const NodeRef canvas = build("");
    const auto input = canvas->add<Ox::Ui::TouchInput>();
    logAll(*input);
    using Phase = Ox::Ui::Touch::Phase;
    const auto at = [](float x) { return Screen::toPixel({x, 0}); };
    input->mobile.update({{3, at(1), Phase::Began},
                          {5, at(2), Phase::Moved},
                          {7, at(3), Phase::Stationary},
                          {3, at(4), Phase::Ended},
                          {9, at(5), Phase::Cancelled}});
    // Finger 3 begins and ends within one update and gives both events in list order. The
    // stationary finger 7 is silent, and a cancelled touch arrives as O rather than U.
    EXPECT_EQ(heard, "D3(1,0) M5(2,0) U3(4,0) O9(5,0) ");
}

TEST_F(TouchInputTest, TheJoystickStartsInsideItsRadiusClampsItsHandleAndSpringsBack) {
    const NodeRef canvas = build(R"(<node name="Stick" size="400" pos="100,0"><image name="Handle" size="60"/>
        <node name="Center"/><node name="HandleMaxDistance" size="200"/><node name="BeginRange" size="101"/></node>)");
    Ox::Ui::UiJoystick joystick;
    joystick.init(canvas->find("Stick"));
    // Half of 101 is cut to 50 before squaring; 50.5 squared would be 2550.25.
    EXPECT_EQ(joystick.beginRangeSqr(), 2500);
    EXPECT_EQ(joystick.handleMoveMaxRange(), 100);
    joystick.onBegin = [this](Vec2 at) { heard += "begin" + vec(at) + " "; };
    joystick.onMove = [this](Vec2 at) { heard += "move" + vec(at) + " "; };
    joystick.onEnd = [this](Vec2 at) { heard += "end" + vec(at) + " "; };
    const NodeRef handle = joystick.handle;

    // A refused press stays refused: neither the move nor the release that follows is reported.
    Pointer::press({160, 0});
    runFrames(1);
    Pointer::move({200, 0});
    runFrames(1);
    Pointer::release({200, 0});
    runFrames(1);
    EXPECT_EQ(heard, "") << "60 from the centre is outside the start radius";

    Pointer::press({130, 0});
    runFrames(1);
    // This is 200 from the centre at x 100. The handle stops at its limit of 100, but onMove still
    // gets the full 200.
    Pointer::move({400 - 100, 0});
    runFrames(1);
    EXPECT_EQ(handle->position(), Vec3(100, 0, 0));
    Pointer::move({100 + 30, -40});
    runFrames(1);
    // The offset (30, -40) is 50 long and within the limit, so the handle follows it exactly.
    EXPECT_EQ(handle->position(), Vec3(30, -40, 0));
    Pointer::release({100 + 30, -40});
    runFrames(1);
    EXPECT_EQ(heard, "begin(30,0) move(200,0) move(30,-40) end(30,-40) ");
    EXPECT_EQ(handle->position(), Vec3(0));
    EXPECT_TRUE(handle->isActive());
    EXPECT_EQ(joystick.state, Ox::Ui::UiJoystick::Idle);
    // The finger is forgotten, so the next press can take the stick.
    EXPECT_EQ(joystick.touchId, -1);

    // Leaving the window lets go too, where the finger left.
    heard.clear();
    Pointer::press({100, 0});
    runFrames(1);
    Pointer::move({500, 0});
    runFrames(1);
    // The window ends at 375, and 500 less the stick's 100 gives the reported 400.
    EXPECT_EQ(heard, "begin(0,0) end(400,0) ");
    EXPECT_EQ(handle->position(), Vec3(0));
}

TEST_F(TouchInputTest, WithoutAStartRadiusOnlyAPressAtTheCentreStartsTheJoystick) {
    const NodeRef canvas = build(R"(<node name="Stick" size="400"/>)");
    Ox::Ui::UiJoystick joystick;
    joystick.init(canvas->find("Stick"));
    joystick.onBegin = [this](Vec2 at) { heard += "begin" + vec(at); };
    // With no BeginRange node the radius is 0, so a press one unit away is refused and one at
    // distance 0 is accepted.
    for (const Vec2 at : {Vec2(1, 0), Vec2(0, 0)}) {
        Pointer::press(at);
        runFrames(1);
        Pointer::release(at);
        runFrames(1);
    }
    EXPECT_EQ(heard, "begin(0,0)");
    joystick.setEnabled(false);
    EXPECT_FALSE(joystick.root->isActive());
}
