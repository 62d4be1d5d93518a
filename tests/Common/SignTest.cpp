#include <gmock/gmock.h>

#include "Common/account/Sign.h"
#include "Home/sign/SignData.h"
#include "Ox/data/DataPersist.h"
#include "support/GameTest.h"

using namespace Common;
using State = Sign::SignState;
using enum Sign::SignState;

namespace {

constexpr double Day = 24 * 3600;

class SignTest : public EngineTest {
protected:
    SignTest() {
        Sign::ins() = {};
        Home::SignData::ins() = {};
    }
    Sign& calendar = Sign::ins();
};

} // namespace

TEST_F(SignTest, TodaysSlotFollowsTheCountAndStaysOnTheDayJustClaimed) {
    struct Case {
        int count;
        bool signedToday;
        Sign::States states;
    };
    const Case cases[] = {
        // A fresh install.
        {0, false, {CurrentUnsigned, After, After, After, After, After, After}},
        // The first claim, on its day and on the next.
        {1, true, {CurrentSigned, After, After, After, After, After, After}},
        {1, false, {Before, CurrentUnsigned, After, After, After, After, After}},
        // The seventh claim keeps the last slot until midnight; then the week begins again.
        {7, true, {Before, Before, Before, Before, Before, Before, CurrentSigned}},
        {7, false, {CurrentUnsigned, After, After, After, After, After, After}},
        {10, true, {Before, Before, CurrentSigned, After, After, After, After}},
    };
    for (const Case& c : cases) {
        calendar.count = c.count;
        calendar.lastDate = c.signedToday ? Sign::today() : "2020-01-01";
        EXPECT_EQ(calendar.getStates(), c.states) << c.count << " " << c.signedToday;
        EXPECT_EQ(calendar.isSignToday(), c.signedToday);
    }
}

TEST_F(SignTest, ADayIsClaimedOnceWhicheverCalendarClaimsIt) {
    Home::SignData& worldMap = Home::SignData::ins();
    ASSERT_TRUE(calendar.signToday());
    EXPECT_FALSE(calendar.signToday());
    // The world map reads the restaurant's claim at once, in the same run.
    EXPECT_TRUE(worldMap.isSignToday());
    EXPECT_FALSE(worldMap.sign());
    EXPECT_EQ(worldMap.calc2(), calendar.getStates());

    // A run that goes past midnight claims the new day once, not the old one again.
    Engine::Time::skip(Day);
    EXPECT_FALSE(worldMap.isSignToday());
    ASSERT_TRUE(worldMap.sign());
    EXPECT_FALSE(calendar.signToday());
    EXPECT_EQ(calendar.count, 2);
    EXPECT_EQ(calendar.getTodayIdx(), 1);
}

TEST_F(SignTest, TheDeveloperDayMovesOnlyTheWorldMap) {
    Home::SignData& worldMap = Home::SignData::ins();
    ASSERT_TRUE(calendar.signToday());
    worldMap.todayId = "1";
    EXPECT_EQ(worldMap.calc2()[1], CurrentUnsigned);
    EXPECT_TRUE(worldMap.sign());
    EXPECT_EQ(calendar.count, 2);
}

TEST_F(SignTest, TheStoredCalendarComesBackAndAbsentValuesKeepTheOnesInMemory) {
    calendar.count = 9;
    calendar.lastDate = "2026-01-05";
    SignPersist::save();
    calendar = {};
    Ox::DataPersist::load();
    SignPersist::load();
    EXPECT_EQ(calendar.count, 9);
    EXPECT_EQ(calendar.lastDate, "2026-01-05");

    Ox::DataPersist::setInt(SignPersist::CountKey, -1);
    Ox::DataPersist::setString(SignPersist::LastDateKey, "");
    SignPersist::load();
    EXPECT_EQ(calendar.count, 9);
    EXPECT_EQ(calendar.lastDate, "2026-01-05");
}
