/*
 * Runs three kinds of countdown through simulated time and checks what they report on the way and
 * at zero. Each test adds one component to a bare node, sets its starting value and calls Reset
 * before letting time pass.
 */
#include "Ox/extras/ui/Countdowns.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {

class CountdownsTest : public UiTest {
protected:
    NodeRef node = Node::create("Clock");
};

} // namespace

TEST_F(CountdownsTest, ACountdownTicksEveryFrameAndLastWithZero) {
    const auto countdown = node->add<Ox::CountdownTime>();
    int ticks = 0;
    float last = -1;
    countdown->OnTick.add([&](Ox::CountdownTime&, float left) {
        ++ticks;
        last = left;
    });
    countdown->StartingValue = 0.5f;
    runFor(1);
    EXPECT_EQ(ticks, 0) << "stopped until it is reset";
    countdown->Reset();
    runFor(1);
    // Half a second gives about 30 ticks at 60 frames a second, with one to spare for rounding.
    EXPECT_NEAR(ticks, 30, 1);
    EXPECT_EQ(last, 0);
    const int atTheEnd = ticks;
    runFor(1);
    EXPECT_EQ(ticks, atTheEnd);
}

TEST_F(CountdownsTest, ASecondCountdownTicksEachWholeSecondDownToZero) {
    const auto countdown = node->add<Ox::CountdownTimeSecond>();
    countdown->OnTick.add([this](Ox::CountdownTimeSecond&, int left) { heard += std::to_string(left); });
    // The starting 3 is not announced itself, and 0.5 has only the zero left. Repeating 3 shows
    // that the shorter run leaves nothing behind.
    for (const auto& [seconds, ticks] : {std::pair{3.0f, "210"}, {0.5f, "0"}, {3.0f, "210"}}) {
        heard.clear();
        countdown->StartingValue = seconds;
        countdown->Reset();
        runFor(4);
        EXPECT_EQ(heard, ticks) << seconds;
    }
}

TEST_F(CountdownsTest, AProgressImageEmptiesAndTimesOutOnce) {
    const auto countdown = node->add<Ox::CountdownProgressImage>();
    countdown->Target = node->add<Image>();
    int timeouts = 0;
    countdown->OnTimeout.add([&](Ox::CountdownProgressImage&) { ++timeouts; });
    countdown->Total = countdown->Left = 10;
    countdown->Reset();
    runFor(5);
    EXPECT_NEAR(countdown->Target->fillAmount, 0.5f, 1e-3f);
    // This runs to 11 of 10 seconds, so a fill below zero or a second timeout would show.
    runFor(6);
    EXPECT_EQ(countdown->Target->fillAmount, 0);
    EXPECT_EQ(timeouts, 1);
}
