/*
 * Checks which analytics events reach the SDK, using a local SDK object that records what it is
 * told. The first test goes through the global singletons, as the game does. The others build
 * their own recorder and tracker for a chosen platform, so events from one case can't leak into
 * the next.
 */
#include <gmock/gmock.h>

#include "Common/services/Tracking_Umeng.h"

using namespace Common;
using testing::ElementsAre;
using testing::IsEmpty;
using Event = LocalAnalytics::Event;

TEST(TrackingTest, ReportsAreSilentBeforeStartUpAndOnTheDesktop) {
    // The cast is unchecked, so it relies on this build's platform SDK being a LocalAnalytics.
    auto& local = static_cast<LocalAnalytics&>(AnalyticsSdk::platform());
    // Reporting before start-up must already work, so ins() has to return a usable object before
    // TrackingInit has run.
    Tracking::ins().ev("Common", "AppForeBackSwitch", "ToBack");
    TrackingInit::exe();
    ASSERT_NE(dynamic_cast<Tracking_Umeng*>(&Tracking::ins()), nullptr);
    Tracking::ins().ev("Common");
    Tracking::ins().ev("Common", "AppForeBackSwitch", "ToBack");
    Tracking::ins().levelRet("Mt_Logic", 37, true);
    EXPECT_FALSE(local.started);
    EXPECT_THAT(local.events, IsEmpty());
}

TEST(TrackingTest, OnAPhoneItStartsTheSdkAndSendsEventsWithTheirOneAttribute) {
    for (const Platform phone : {Platform::Android, Platform::IOS}) {
        LocalAnalytics local;
        Tracking_Umeng tracking(local, phone);
        tracking.init();
        EXPECT_TRUE(local.started);
        EXPECT_EQ(local.channel, "Android");
        EXPECT_TRUE(local.logEnabled);

        tracking.ev("Sim_Ui");
        tracking.ev("Sim_Ui", "UiTask", "Show");
        EXPECT_THAT(local.events, ElementsAre(Event{"Sim_Ui", std::nullopt},
                                              Event{"Sim_Ui", LocalAnalytics::Attributes{{"UiTask", "Show"}}}));
    }
}

TEST(TrackingTest, ALevelResultIsSentUnderItsThousandWithTheLevelPaddedToFourDigits) {
    // The range comes from the level's thousand: 12345 gives 12000 to 12999, and 37 gives 0 to
    // 999. Padding only lengthens, so 37 becomes "0037" while 12345 keeps its five digits.
    const struct {
        int level;
        bool won;
        const char* key;
        const char* value;
    } cases[] = {
        {37, true, "Win_0_999", "0037"},           {999, true, "Win_0_999", "0999"},
        {1000, false, "Lose_1000_1999", "1000"},   {1234, false, "Lose_1000_1999", "1234"},
        {12345, true, "Win_12000_12999", "12345"}, {0, false, "Lose_0_999", "0000"},
    };
    for (const auto& result : cases) {
        LocalAnalytics local;
        Tracking_Umeng(local, Platform::Android).levelRet("Mt_Logic", result.level, result.won);
        EXPECT_THAT(local.events,
                    ElementsAre(Event{"Mt_Logic", LocalAnalytics::Attributes{{result.key, result.value}}}))
            << result.level;
    }
}
