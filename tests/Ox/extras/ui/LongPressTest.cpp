/*
 * Holds, moves and releases a simulated pointer on an icon and checks when a long press starts and
 * ends. The callbacks add "S" and "E" to `heard`, so its text gives both their order and their
 * number.
 */
#include "Ox/extras/ui/LongPress.h"

#include "Engine/ui/Canvas.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class LongPressTest : public UiTest {
protected:
    LongPressTest() {
        Screen::setPixelSize({750, 1334});
        icon = build(R"(<node name="Icon" size="300"/>)")->find("Icon");
        press.init(icon);
        press.onStart = [this] { heard += "S"; };
        press.onEnd = [this] { heard += "E"; };
    }

    NodeRef icon;
    Ox::Ui::EventLongPress press;
};

} // namespace

TEST_F(LongPressTest, StartsAfterItsTimeAndEndsOnlyWhenItStarted) {
    Pointer::press({0, 0});
    runFor(0.5);
    Pointer::release({0, 0});
    runFor(1);
    EXPECT_EQ(heard, "") << "a short tap";

    Pointer::press({0, 0});
    // The earlier 0.5 seconds must not count: together with these 0.95 they would pass the one
    // second needed.
    runFor(0.95);
    EXPECT_EQ(heard, "");
    runFor(0.25);
    EXPECT_EQ(heard, "S");
    EXPECT_TRUE(press.isShowed);
    Pointer::release({0, 0});
    EXPECT_EQ(heard, "SE");
    EXPECT_FALSE(press.isShowed);
}

TEST_F(LongPressTest, AMoveOfItsRangeOrMoreStopsIt) {
    Pointer::press({0, 0});
    Pointer::move({19, 0});
    runFor(1.1);
    EXPECT_EQ(heard, "S") << "19 pixels are still a hold";
    // Reaching 20 ends the press at once, while the pointer is still down.
    Pointer::move({20, 0});
    EXPECT_EQ(heard, "SE");
    Pointer::release({20, 0});

    heard.clear();
    Pointer::press({0, 0});
    Pointer::move({0, 20});
    runFor(1.5);
    Pointer::release({0, 20});
    EXPECT_EQ(heard, "") << "stopped before it started";

    press.setIgnoredMoveRange(50);
    // The range is kept squared, 50 * 50 = 2500. The move of 40 below gives 1600 and stays inside,
    // where the former range of 20 would have stopped it.
    EXPECT_EQ(press.m_ignoredMoveRangeSqr, 2500);
    Pointer::press({0, 0});
    Pointer::move({0, 40});
    runFor(1.1);
    EXPECT_EQ(heard, "S");
}

TEST_F(LongPressTest, ItsTimerSetsTheHoldTime) {
    EXPECT_FLOAT_EQ(press.timer.interval, 1);
    press.timer.interval = 2;
    Pointer::press({0, 0});
    runFor(1.5);
    EXPECT_EQ(heard, "");
    runFor(0.6);
    EXPECT_EQ(heard, "S");
    Pointer::release({0, 0});
    EXPECT_EQ(heard, "SE");
    EXPECT_FALSE(press.timer.isRunning);
}

TEST_F(LongPressTest, ANodeGoneDuringTheHoldTakesItsPressWithIt) {
    Pointer::press({0, 0});
    runFor(0.5);
    // The press belongs to the fixture and outlives its node. The hold would have been complete
    // half a second later, yet neither callback may come.
    icon->destroy();
    runFor(1);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(press.isShowed);
}
