/*
 * Checks what a reward video pays when the game has moved on before it ends. `HeldAd` puts the
 * video's finishing callback in `watched`, so a test can change the state first and then call it
 * to end the video. The balance is read just before that call, so the difference is what the video
 * alone paid.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/account/Sign.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/ui/sign/UiSign.h"

#include "GameSim/ui/HeldAd.h"
#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

// The day is claimed directly, behind the open panel's back. That claim is already in `money`, and
// the count of 1 shows that the video did not sign in again.
TEST_F(TipsTest, AVideoFinishedAfterTheDayWasClaimedElsewherePaysNothing) {
    Action watched;
    enter();
    HeldAd::install(watched);
    game->run("tap Border/Right2/btnSign\nuntil Sign/BtnList/btnAd\ntap Sign/BtnList/btnAd");
    ASSERT_TRUE(watched);

    Common::Sign::ins().signToday();
    const int money = Common::Account::ins().money;
    watched();
    game->wait(0.1);
    EXPECT_EQ(Common::Account::ins().money, money);
    EXPECT_FALSE(Scenes::tryFind("Canvas/Ui/GetAward"));
    EXPECT_EQ(Common::Sign::ins().count, 1);
}

TEST_F(TipsTest, AVideoWatchedAfterTheSignInWasClosedStillPaysDouble) {
    Action watched;
    enter();
    HeldAd::install(watched);
    game->run(
        "tap Border/Right2/btnSign\nuntil Sign/BtnList/btnAd\ntap Sign/BtnList/btnAd\ntap Sign/btnClose\ngone Sign");
    const int money = Common::Account::ins().money;
    watched();
    game->run("until GetAward/Award/Item");
    EXPECT_EQ(Common::Account::ins().money, money + 400);
    EXPECT_TRUE(Common::Sign::ins().isSignToday());
}

TEST_F(TipsTest, AVideoWatchedAfterThePlayerLeftTheRestaurantStillPaysDouble) {
    Action watched;
    enter();
    HeldAd::install(watched);
    game->run("tap Border/Right2/btnSign\nuntil Sign/BtnList/btnAd\ntap Sign/BtnList/btnAd");
    // The callback outlives the scene it came from, and its award popup has to come up in this
    // one.
    Scenes::load("Home");
    game->run("scene Home");
    const int money = Common::Account::ins().money;
    watched();
    game->run("until GetAward/Award/Item");
    EXPECT_EQ(Common::Account::ins().money, money + 400);
    EXPECT_TRUE(Common::Sign::ins().isSignToday());
}
