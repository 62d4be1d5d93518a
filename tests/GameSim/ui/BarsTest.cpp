/*
 * Times the bars that show progress over a device or a role. A cooking bar is itself the timer and
 * calls back when it runs empty, while a rest bar only displays the time. Both kinds are kept when
 * hidden, and the next show uses the same object again, filled up.
 */
#include "GameSim/ui/bubbles/Bars.h"

#include "GameSim/ui/UiMain.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

TEST_F(TipsTest, TheCookingBarIsTheTimerAndGoesAtItsTimeScale) {
    enter();
    Article& roaster = article("Roaster");
    int done = 0;
    Ref<UiMakeFoodProgress> bar = MakeFoodProgressUi::show(roaster, 6, [&] { ++done; });
    bar->tween.timeScale(2);
    // At twice the speed the 6 seconds take 3, so nothing has happened at 2.9 and the callback has
    // come by 3.1. At three times the speed below they take 2, checked at 1.9 and 2.1.
    game->wait(2.9);
    EXPECT_EQ(done, 0);
    game->wait(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bar->progress->fillAmount, 0);

    // A chef of speed 3 who arrives at once.
    MakeFoodProgressUi::show(roaster, 6, [&] { ++done; })->tween.timeScale(3);
    game->wait(1.9);
    EXPECT_EQ(done, 1);
    game->wait(0.2);
    EXPECT_EQ(done, 2);
}

TEST_F(TipsTest, AStoppedCookingBarNeverCompletesAndComesBackFullInItsPlace) {
    enter();
    Article& roaster = article("Roaster");
    bool done = false;
    Ref<UiMakeFoodProgress> bar = MakeFoodProgressUi::show(roaster, 4, [&] { done = true; });
    const Vec3 place = bar->root->position();
    const Vec3 device = roaster.presentation.root->position();
    EXPECT_EQ(place, Vec3(device.x, device.y + 100, 0));
    game->wait(2);
    MakeFoodProgressUi::hide(roaster);
    EXPECT_FALSE(bar->root->isActive());
    // Hidden after 2 of its 4 seconds, the bar gets 4 more, enough for a timer that was still
    // running to finish and call back.
    game->wait(4);
    EXPECT_FALSE(done);

    Ref<UiMakeFoodProgress> again = MakeFoodProgressUi::show(roaster, 4, {});
    EXPECT_EQ(again, bar);
    EXPECT_EQ(MakeFoodProgressUi::get(roaster), bar);
    EXPECT_EQ(again->root->position(), place);
    EXPECT_EQ(again->progress->fillAmount, 1);
    EXPECT_TRUE(again->root->isActive());
}

TEST_F(TipsTest, TheRestBarEmptiesEvenlyOverTheRestAndHoldsWhereItIsHidden) {
    enter();
    Role& waiter = role(2);
    RoleRestUi::show(waiter, 10);
    Ref<UiOverheadProgress> bar = waiter.presentation.rest;
    EXPECT_EQ(bar->root->position(), Vec3(waiter.position().x, waiter.position().y + 140, 0));
    game->wait(2.5);
    // A quarter of the 10 seconds is gone, which leaves 0.75, and half of them leaves 0.5. Hiding
    // stops the bar there, and the next show starts again from 1.
    EXPECT_NEAR(bar->progress->fillAmount, 0.75f, 0.01f);
    game->wait(2.5);
    EXPECT_NEAR(bar->progress->fillAmount, 0.5f, 0.01f);
    RoleRestUi::hide(waiter);
    game->wait(2);
    EXPECT_NEAR(bar->progress->fillAmount, 0.5f, 0.01f);

    RoleRestUi::show(waiter, 10);
    EXPECT_EQ(waiter.presentation.rest, bar);
    EXPECT_EQ(bar->progress->fillAmount, 1);
}
