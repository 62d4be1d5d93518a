/*
 * Drives the bubbles that stand over roles and counters: a guest's order with its patience bar, a
 * dish to pick up, and the bill. Order and pick-up bubbles are shown and hidden through their
 * controllers, and a hidden one is switched off and kept for a later call, so the tests look for
 * anything left over from its last use. The bill is different: a tap destroys it.
 */
#include "GameSim/ui/bubbles/DiningBubbles.h"

#include "GameSim/ui/UiMain.h"
#include "GameSim/world/scene/Prefab.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

TEST_F(TipsTest, OrderBubblesGoBackToThePoolAndComeOutAgainForTheNextCalls) {
    enter();
    Ref<UiDiningCall> first = RoleDineCallUiCtrl::show(role(0), "001");
    Ref<UiDiningCall> second = RoleDineCallUiCtrl::show(role(1), "002");
    EXPECT_FALSE(first == second);
    EXPECT_EQ(RoleDineCallUiCtrl::getUi(role(0)), first);
    EXPECT_EQ(first->root->parent(), UiMain::ins().bubble);

    RoleDineCallUiCtrl::hide(role(0));
    RoleDineCallUiCtrl::hide(role(1));
    // Hiding twice must not pool the bubble twice. The count below would then be 3, and one bubble
    // could be handed to two roles.
    RoleDineCallUiCtrl::hide(role(1));
    EXPECT_FALSE(RoleDineCallUiCtrl::getUi(role(0)));
    EXPECT_FALSE(first->root->isActive());
    EXPECT_EQ(UiDiningCallPool::ins().data.size(), 2u);

    const int bubblesBefore = UiMain::ins().bubble->childCount();
    Ref<UiDiningCall> again = RoleDineCallUiCtrl::show(role(2), "003");
    Ref<UiDiningCall> andAgain = RoleDineCallUiCtrl::show(role(3), "004");
    // No new child means both bubbles came out of the pool. Which comes out first is left open by
    // the checks below.
    EXPECT_EQ(UiMain::ins().bubble->childCount(), bubblesBefore);
    EXPECT_TRUE(again == second || again == first);
    EXPECT_TRUE(andAgain == second || andAgain == first);
    EXPECT_TRUE(again->root->isActive());
    EXPECT_EQ(again->foodId, "003");
}

TEST_F(TipsTest, AReusedOrderBubbleShowsItsDishAtTheSizeItWasBoundWith) {
    enter();
    Ref<UiDiningCall> bubble = RoleDineCallUiCtrl::show(role(0), "001");
    const Vec2 bound = bubble->foodIconSize;
    // A dish of an unusual shape fits the icon to itself.
    Ref<Image> dish = Prefab::ins().food.at("001")->firstBelow<Image>();
    // At 400 by 50 the icon ends up wide and flat. If the next dish were fitted to the icon's
    // present size instead of the bound one, it would come out too small.
    dish->node()->setSize(Vec2(400, 50));
    bubble->refresh();
    RoleDineCallUiCtrl::hide(role(0));

    bubble = RoleDineCallUiCtrl::show(role(1), "002");
    EXPECT_EQ(bubble->foodIcon->sprite, Prefab::ins().food.at("002")->firstBelow<Image>()->sprite);
    const Vec2 size = bubble->foodIcon->node()->size();
    EXPECT_LE(size.x, bound.x + 0.01f);
    EXPECT_LE(size.y, bound.y + 0.01f);
    // A fit that keeps proportions touches the box on at least one side. Without this check an
    // icon shrunk by the odd dish would pass the two upper limits.
    EXPECT_TRUE(size.x > bound.x - 0.01f || size.y > bound.y - 0.01f) << size.x << "," << size.y;

    // The role's bubble is already up, so this call rebinds it. An unknown dish has to clear the
    // picture, not leave the last one standing.
    RoleDineCallUiCtrl::show(role(1), "NoSuchDish");
    EXPECT_EQ(bubble->foodIcon->sprite, nullptr);
}

TEST_F(TipsTest, ThePatienceBarFillsInItsTimeAndStopsWhenHidden) {
    enter();
    Ref<UiDiningCall> bubble = RoleDineCallUiCtrl::show(role(0), "001");
    bubble->startCountdown(10);
    game->wait(5);
    // 5 of 10 seconds is half the bar; the tolerance of 0.02 allows for 0.2 seconds of frame
    // steps.
    EXPECT_NEAR(bubble->progress->fillAmount, 0.5f, 0.02f);
    RoleDineCallUiCtrl::hide(role(0));
    const float stopped = bubble->progress->fillAmount;
    game->wait(2);
    EXPECT_EQ(bubble->progress->fillAmount, stopped);
}

TEST_F(TipsTest, AShownAgainPickUpBubbleCarriesOnlyTheNewDishsTap) {
    enter();
    Article& counter = article("FoodWorktop");
    int oldTaps = 0, newTaps = 0;
    Ref<UiFoodTake> bubble = FoodTakeUiCtrl::show(counter, 1);
    // This listener belongs to the first showing. If it outlived the hide, one tap on the reused
    // bubble would act for both dishes.
    bubble->btn->onClick.add([&] { ++oldTaps; });
    FoodTakeUiCtrl::hide(counter, 1);
    EXPECT_FALSE(bubble->root->isActive());

    Ref<UiFoodTake> again = FoodTakeUiCtrl::show(counter, 1);
    EXPECT_EQ(again, bubble);
    again->btn->onClick.add([&] { ++newTaps; });
    game->wait(0.3);
    game->tap(again->btn->node());
    EXPECT_EQ(oldTaps, 0);
    EXPECT_EQ(newTaps, 1);
    // Place 0 of the same counter is a separate key, and the bubble for place 1 is still in use,
    // so it must not be shared.
    EXPECT_FALSE(FoodTakeUiCtrl::show(counter, 0) == bubble);
}

TEST_F(TipsTest, TappingTheBillTakesTheBubbleAwayAndSendsCoinsToTheHud) {
    enter();
    Role& customer = role(1);
    Ref<UiTipPayCall> bubble = UiTipPayCall::create(customer);
    EXPECT_EQ(UiTipPayCall::create(customer), bubble);
    EXPECT_EQ(customer.presentation.payCall, bubble);
    game->wait(0.3);
    const int rootChildren = UiMain::ins().root->childCount();

    game->tap(bubble->root->firstBelow<Button>()->node());
    // The role lets go of the bill at once, so a new one could be made for it, while the bubble
    // itself is only gone a moment later, as the last check shows.
    EXPECT_FALSE(customer.presentation.payCall);
    EXPECT_GT(UiMain::ins().root->childCount(), rootChildren);
    game->wait(0.1);
    EXPECT_FALSE(bubble);
}
