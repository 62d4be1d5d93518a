/*
 * Plays the merge board's stamina through its whole round: an emission spends a point, time gives
 * points back up to a maximum of 50, and a watched video adds more. The amount lives in the player
 * and the start of the running interval in MusicleRecovery::time(), and both are stored, so
 * several tests write them, leave the board and enter again to see what the time away is worth.
 * The counter on screen is read apart from the amount, because it may lag behind while a reward is
 * flying in.
 */
#include <gmock/gmock.h>

#include "GameMerge/MergeUiTest.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/stamina/MusicleRecovery.h"
#include "GameMerge/ui/UiMain.h"
#include "GameSim/ui/HeldAd.h"
#include "Ox/data/DataPersist.h"
#include "Ox/ui/FirstButton.h"

using namespace GameMerge;

namespace {

using MergeStaminaTest = MergeUiTest;

int stamina() { return Player::ins().muscle.current; }
// The text on screen, not the amount itself, which is what lets a test see the two differ.
std::string shown() { return UiMain::ins().muscle.val->text(); }
Engine::NodeRef countdown() { return UiMain::ins().muscle.countdown->node(); }

} // namespace

TEST_F(MergeStaminaTest, AnEmissionStartsTheClockAndTwoMinutesGiveThePointBack) {
    enterEmpty();
    put("004_001", 3, 3);
    tapCell({3, 3});
    // The tap before this one only selected the emitter; this one works it and costs the point.
    game->tap(center({3, 3}));
    game->frame();
    EXPECT_EQ(stamina(), 49);
    EXPECT_EQ(shown(), "49");
    EXPECT_TRUE(countdown()->isActive());
    EXPECT_EQ(UiMain::ins().muscle.countdown->text(), "02:00");
    // One second over the two-minute interval. The point brings the amount back to 50, the
    // maximum, so the countdown has nothing left to count and hides.
    game->wait(121);
    EXPECT_EQ(stamina(), 50);
    EXPECT_FALSE(countdown()->isActive());
    EXPECT_THAT(readData("user/merge.xml"), testing::HasSubstr("<Muscle>50</Muscle>"));
}

TEST_F(MergeStaminaTest, TimeAwayIsEarnedAtTheNextStartAndTheRunningIntervalCarriesOver) {
    enterEmpty();
    Player::ins().muscle.current = 30;
    PlayerPersist::save();
    // 1000 seconds are eight intervals of 120 and 40 left over. That makes 30 + 8 = 38 points, and
    // the ninth interval has 120 - 40 = 80 seconds to go, shown as 01:20.
    MusicleRecovery::time() = Engine::DateTime::now().plusSeconds(-1000);
    MusicleRecovery::save();
    leave();
    enter();
    EXPECT_EQ(stamina(), 38) << "eight whole intervals";
    EXPECT_EQ(UiMain::ins().muscle.countdown->text(), "01:20") << "40 s of the ninth have run";
}

TEST_F(MergeStaminaTest, AClockSetBackEarnsNothingAndStartsTheIntervalAgain) {
    enterEmpty();
    Player::ins().muscle.current = 30;
    PlayerPersist::save();
    // A start one hour in the future makes the elapsed time negative. It must neither take points
    // away nor leave the player waiting out that hour, so a full interval begins at the start.
    MusicleRecovery::time() = Engine::DateTime::now().plusSeconds(3600);
    MusicleRecovery::save();
    leave();
    enter();
    EXPECT_EQ(stamina(), 30);
    EXPECT_EQ(UiMain::ins().muscle.countdown->text(), "02:00");
    game->wait(121);
    EXPECT_EQ(stamina(), 31);
}

TEST_F(MergeStaminaTest, AClockThatCannotBeReadLetsTheBoardStart) {
    enterEmpty();
    Player::ins().muscle.current = 30;
    PlayerPersist::save();
    leave();
    // Written after leaving, so that the next start is what reads the unreadable text.
    Ox::DataPersist::setString(MusicleRecovery::TimeKey, "Monday morning");
    enter();
    EXPECT_EQ(stamina(), 30) << "nothing for a time away that cannot be known";
    EXPECT_EQ(UiMain::ins().muscle.countdown->text(), "02:00");
}

TEST_F(MergeStaminaTest, AVideoPaysTwentyAtOnceWhichTheCounterShowsAsTheyLand) {
    Engine::Action watched;
    enterEmpty();
    HeldAd::install(watched);
    Player::ins().muscle.current = 45;
    // The amount was set behind the counter's back, so it is refreshed to show 45 before the video
    // is paid.
    UiMain::ins().muscle.refresh();
    game->tap(game->find("Top/Muscle/ClickRegion"));
    game->tap(game->find("MuscleAdd/Item/btn"));
    ASSERT_TRUE(watched);
    watched();
    // The 20 points are added in full at once, even past the maximum of 50, and are stored before
    // the animation, so they do not depend on the flights being finished.
    EXPECT_EQ(stamina(), 65);
    EXPECT_THAT(readData("user/merge.xml"), testing::HasSubstr("<Muscle>65</Muscle>")) << "stored before the flights";
    EXPECT_EQ(shown(), "45");
    game->wait(3);
    EXPECT_EQ(shown(), "65");
    EXPECT_FALSE(game->tryFind("MuscleAdd")) << "the popup goes once the video is watched";

    // Above the maximum nothing regenerates, and the clock starts again only on the way from 50 to 49.
    game->wait(200);
    EXPECT_EQ(stamina(), 65);
    const Engine::DateTime clock = MusicleRecovery::time();
    put("004_001", 3, 3);
    tapTwice({3, 3});
    // 64 is still above the maximum, so this emission must leave the clock alone.
    EXPECT_EQ(stamina(), 64);
    EXPECT_EQ(MusicleRecovery::time(), clock);
}

TEST_F(MergeStaminaTest, TheVideoWaitsTwoMinutesBetweenUsesAndTwentyADay) {
    Engine::Action watched;
    enterEmpty();
    HeldAd::install(watched);
    game->tap(game->find("Top/Muscle/ClickRegion"));
    EXPECT_EQ(game->find("MuscleAdd/Item/Limit")->get<Engine::Text>()->text(), "20/20");
    game->tap(game->find("MuscleAdd/Item/btn"));
    watched();
    game->wait(3);

    game->tap(game->find("Top/Muscle/ClickRegion"));
    // The same text shows the time left while the video is resting and the uses left otherwise, so
    // one node serves both checks below.
    const Engine::NodeRef limit = game->find("MuscleAdd/Item/Limit");
    EXPECT_FALSE(Ox::firstButton(game->find("MuscleAdd/Item/btn"))->interactable);
    // Three of the 120 seconds have been waited, so about 01:57 is left; the pattern allows for
    // the frames the taps take.
    EXPECT_THAT(limit->get<Engine::Text>()->text(), testing::MatchesRegex("01:5[0-9]"));
    game->wait(120);
    EXPECT_TRUE(Ox::firstButton(game->find("MuscleAdd/Item/btn"))->interactable);
    EXPECT_EQ(limit->get<Engine::Text>()->text(), "19/20");

    leave();
    // No uses left, today's date so that the count still holds, and a last use long ago so that
    // the two-minute wait is over. Only the daily limit can then disable the button.
    Ox::DataPersist::setString("GameMerge_MuscleAddDailyCount",
                               "0," + Engine::DateTime::now().toDayString() + ",2000-01-01 00:00:00");
    enterEmpty();
    game->tap(game->find("Top/Muscle/ClickRegion"));
    EXPECT_FALSE(Ox::firstButton(game->find("MuscleAdd/Item/btn"))->interactable) << "none left today";
}
