/*
 * Pins down the arithmetic of countdowns, daily quotas and repeating cycles, mostly at their
 * edges: part seconds, midnight, damaged text and unset times. Tests either place a start in the
 * past with ago() or move the clock with Time::skip, and then read the result at once.
 */
#include <gmock/gmock.h>

#include "Common/time/Countdown.h"
#include "Common/time/CycleCtrl.h"
#include "Common/time/DailyCount.h"
#include "Common/time/TimeText.h"
#include "support/GameTest.h"

using namespace Common;
using Engine::DateTime;

namespace {

DateTime ago(double seconds) { return DateTime::now().plusSeconds(-seconds); }

} // namespace

using TimeTest = EngineTest;

TEST_F(TimeTest, ACountdownCountsWholeSecondsFromItsStart) {
    struct Case {
        double startedAgo;
        int left;
    };
    // Elapsed time is cut to whole seconds: 0.5 counts as 0 and leaves 600, 599.5 counts as 599
    // and leaves 1. Long after the end the result stays 0 and does not go negative.
    for (const Case& c : {Case{0, 600}, Case{0.5, 600}, Case{599.5, 1}, Case{600, 0}, Case{1e6, 0}}) {
        EXPECT_EQ((Countdown{ago(c.startedAgo), 600}.exe()), c.left) << c.startedAgo;
    }
    EXPECT_EQ(Countdown{}.exe(), 0);
}

TEST(TimeLenString, ShowsMinutesUncapped) {
    // Minutes are not carried into hours, so 7500 seconds read 125:00. A negative time keeps its
    // sign in both parts: -65 is -1 minute and -5 seconds.
    for (auto [seconds, text] :
         {std::pair{0, "00:00"}, {59, "00:59"}, {3600, "60:00"}, {7500, "125:00"}, {-65, "-01:-05"}})
        EXPECT_EQ(TimeLenString::toString(seconds), text);
}

TEST_F(TimeTest, ADailyCountRefillsOnANewDayAndCoolsDownBetweenUses) {
    DailyCount count;
    count.countMax = 3;
    count.cd = 120;
    // The fields are the count left, the day of the last refill and the time of the last use, here
    // all from the day before.
    count.unserialize("0,2026-01-04,2026-01-04 23:00:00");
    // Reading the text does not refill; the new day's quota arrives with the calls below.
    EXPECT_EQ(count.countCurrent, 0);
    EXPECT_TRUE(count.canSub());
    EXPECT_EQ(count.updateData(), 3);

    EXPECT_TRUE(count.subCount());
    EXPECT_FALSE(count.canSub());
    EXPECT_FALSE(count.subCount());
    EXPECT_EQ(count.countCurrent, 2);
    // Half a second still counts as 0 elapsed, so the full two minutes show.
    Engine::Time::skip(0.5);
    EXPECT_EQ(count.getCdCountdownString(), "02:00");
    Engine::Time::skip(119.5);
    EXPECT_EQ(count.getCdCountdownString(), std::nullopt);
    EXPECT_TRUE(count.subCount());
    EXPECT_EQ(count.serialize(), "1,2026-01-05,2026-01-05 09:02:00");
}

TEST_F(TimeTest, AUseAfterMidnightSpendsTheNewDaysQuota) {
    Engine::Time::useSteppedClock(DateTime::of(2026, 1, 5, 23, 59));
    DailyCount count;
    // Without a cooldown the loop below can spend the whole quota in one go; it ends when subCount
    // refuses.
    count.cd = 0;
    count.updateData();
    while (count.subCount()) {
    }
    EXPECT_EQ(count.countCurrent, 0);
    EXPECT_FALSE(count.canSub());

    // From 23:59 to 00:01, so the next use belongs to a new day: the quota refills to 5 and one is
    // spent, leaving 4.
    Engine::Time::skip(120);
    EXPECT_TRUE(count.canSub());
    EXPECT_TRUE(count.subCount());
    const std::string stored = count.serialize();
    EXPECT_EQ(stored, "4,2026-01-06,2026-01-06 00:01:00");

    DailyCount rebuilt;
    rebuilt.unserialize(stored);
    // Read back on the same day, the count is not refilled.
    EXPECT_EQ(rebuilt.updateData(), 4);
}

TEST_F(TimeTest, ADamagedDailyCountKeepsWhatItCannotRead) {
    struct Case {
        const char* text;
        int count;
        std::string last, use;
    };
    const std::string unset = DateTime().toString();
    // Each field stands alone: "x" loses the count but not the date after it, and a missing or
    // unreadable time of use stays unset.
    for (const Case& c : {Case{"", 0, unset, unset}, Case{"2,2026-01-04", 2, "2026-01-04 00:00:00", unset},
                          Case{"x,2026-01-04,5/1/2026 9:00", 0, "2026-01-04 00:00:00", unset}}) {
        DailyCount count;
        count.unserialize(c.text);
        EXPECT_EQ(count.countCurrent, c.count) << c.text;
        EXPECT_EQ(count.last.toString(), c.last) << c.text;
        EXPECT_EQ(count.dt.toString(), c.use) << c.text;
    }
}

TEST_F(TimeTest, ACycleCarriesThePartOfAPeriodAlreadyRun) {
    CycleCtrl cycle;
    cycle.time = ago(150);
    // With a period of 60 seconds, 150 hold two whole ones. The start moves forward by 120, so the
    // other 30 count towards the next and a second update gives 0.
    EXPECT_EQ(cycle.update(), 2);
    EXPECT_EQ(cycle.time, ago(30));
    EXPECT_EQ(cycle.getCdCountdownString(), "00:30");
    EXPECT_EQ(cycle.update(), 0);
    EXPECT_EQ(cycle.time, ago(30));

    CycleCtrl unset;
    // An unset time counts from the default DateTime, so the first update returns all the periods
    // since then and not 0.
    EXPECT_GT(unset.update(), 1'000'000'000);
}
