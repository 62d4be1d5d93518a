/*
 * Plays the popups of the world map, from the gift, stamina shop and daily sign-in to the coin
 * shop, by tapping through short scripts and comparing coins, stamina and counts before and after.
 * HeldAd holds back the end of a rewarded video in watched, and the test calls that when it wants
 * the video finished. This lets the tests look at the moments between asking, watching and taking
 * a reward, since coins and stamina are paid at different ones.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/account/Sign.h"
#include "Common/config/CfgGeneral.h"
#include "Common/config/Tables.h"
#include "Common/scene/SceneLayers.h"
#include "Common/time/Countdown.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/Ui/enter/UiEnterLevel.h"
#include "Home/award/UiGetAward.h"
#include "Home/shop/UiCoinExchangeMuscle.h"
#include "Home/shop/spare/UiCoinExchangeCarriedAndProp.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

#include "GameSim/ui/HeldAd.h"

using namespace Engine;
using Common::Account;

namespace {

/// The world map with videos that end when the test says so.
class MapPopupsTest : public GameTest {
protected:
    // Starts the scene, gives it a second to come up and then puts HeldAd in place, so videos
    // asked for after this wait for the test.
    void enter(const std::string& scene = "Home") {
        start(scene);
        game->wait(1);
        HeldAd::install(watched, &asked);
    }
    void run(std::string_view script) const { game->run(script); }

    static Ref<Home::UiGetAward> award() {
        const NodeRef popup = Scenes::tryFind("Canvas/Popup/GetAward");
        return popup ? popup->get<Home::UiGetAward>() : nullptr;
    }
    static std::string text(const char* path) { return Scenes::find(path)->get<Text>()->text(); }
    static bool shown(const char* path) {
        const NodeRef node = Scenes::tryFind(path);
        return node && node->isShown();
    }
    static Account& account() { return Account::ins(); }

    // watched holds what follows a finished video, and calling it is how a test ends one; asked
    // counts the videos requested.
    Action watched;
    int asked = 0;
};

} // namespace

TEST_F(MapPopupsTest, TheGiftAsksForAVideoOnlyOutsideItsCooldownAndPaysWhenItsRewardIsTaken) {
    enter();
    // Only the first row of the lottery can be drawn: the gift of 100 coins.
    for (Common::CfgLottery::Item& row : Common::CfgLottery::ins().data) row.probability = row.id == "0" ? 1 : 0;
    Common::CountdownPersistent& cooldown = Home::GiftLimit::ins();

    run("tap Border/Right/btnGift\nuntil GiftDialog/btnOK\ntap GiftDialog/btnClose\ngone GiftDialog");
    // The offer is accepted but the video is not yet finished, so asked is 1 and the cooldown
    // still stands at 0.
    run("tap Border/Right/btnGift\nuntil GiftDialog/btnOK\ntap GiftDialog/btnOK\ngone GiftDialog");
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(cooldown.countdown.exe(), 0) << "a declined offer or an unfinished video costs nothing";
    EXPECT_FALSE(award());

    const int money = account().money;
    // The cooldown starts at its full length when the video ends, while the coins wait for the tap
    // on the popup.
    watched();
    EXPECT_EQ(cooldown.countdown.exe(), cooldown.countdown.len);
    game->wait(1.1);
    ASSERT_TRUE(award());
    EXPECT_EQ(award()->id, "Coin");
    EXPECT_EQ(award()->count, 100);
    EXPECT_EQ(account().money, money) << "granted only when taken";
    run("until Border/Right/btnGift/Cooldown/Countdown\ntap GetAward/Click\ngone GetAward");
    EXPECT_EQ(account().money, money + 100);
    EXPECT_EQ(text("Canvas/Border/Top/Money/Text"), std::to_string(money + 100));

    run("tap Border/Right/btnGift\nuntil Dialog/btnOK");
    EXPECT_EQ(text("Canvas/Popup/Dialog/Text"), Ox::StringTable::get("Home_Gift_1"));
    EXPECT_EQ(asked, 1);
    run("tap Dialog/btnOK\ngone Dialog");

    // Skips the whole cooldown instead of waiting for it, after which the gift offers a video
    // again in place of the plain dialog seen above.
    Time::skip(cooldown.countdown.len);
    game->wait(1.1);
    run("gone Border/Right/btnGift/Cooldown\ntap Border/Right/btnGift\nuntil GiftDialog/btnOK");
}

TEST_F(MapPopupsTest, TheStaminaShopRefillsForItsPriceOrGivesAPointAboveTheMaximumForAVideo) {
    enter();
    run("tap LevelNode/1/Hit\nuntil EnterLevel/btnEnter\ntap EnterLevel/btnMuscle\nuntil CoinExchangeMuscle/BtnList");
    // One coin below the price of 900: the purchase is refused and both balances stay.
    account().money = 899;
    account().muscle.current = 2;
    run("tap CoinExchangeMuscle/BtnList/btnBuy\nuntil Dialog/btnOK");
    EXPECT_EQ(text("Canvas/Popup/Dialog/Text"), Ox::StringTable::get("MoneyNotEnough"));
    EXPECT_FALSE(shown("Canvas/Popup/Dialog/btnClose"));
    EXPECT_EQ(account().money, 899);
    EXPECT_EQ(account().muscle.current, 2);

    account().money = 900;
    run("tap Dialog/btnOK\ngone Dialog\ntap CoinExchangeMuscle/BtnList/btnBuy\ngone CoinExchangeMuscle\nuntil Dialog");
    EXPECT_EQ(account().money, 0);
    EXPECT_EQ(account().muscle.current, 5);
    EXPECT_NE(readData("user/account.xml").find("<Money>0</Money>"), std::string::npos);
    EXPECT_EQ(text("Canvas/Border/Top/Money/Text"), "0");

    run("tap Dialog/btnOK\ngone Dialog\ntap EnterLevel/btnMuscle\ntap CoinExchangeMuscle/BtnList/btnAd");
    ASSERT_EQ(asked, 1);
    watched();
    game->wait(0.5);
    // The point is added when the video ends, even above the maximum of 5. The popup just shows
    // it, so taking it must leave the count at 6; coins from the gift work the other way round.
    EXPECT_EQ(account().muscle.current, 6);
    ASSERT_TRUE(award());
    EXPECT_EQ(award()->id, "Muscle");
    run("tap GetAward/Click\ngone GetAward");
    EXPECT_EQ(account().muscle.current, 6);
    EXPECT_EQ(account().money, 0);
}

TEST_F(MapPopupsTest, OutsideTheMapTheStaminaShopsRewardStandsInThatScenesPopups) {
    // Starts in a scene other than the map and opens the level popup by hand, so the reward has to
    // find the popup layer of the current scene.
    enter("Tips");
    const Ref<GameMt::UiEnterLevel> enterLevel = GameMt::UiEnterLevel::create();
    enterLevel->root->setParent(Common::SceneLayers::popupLayer());
    enterLevel->show();
    game->wait(0.5);
    run("tap EnterLevel/btnMuscle\ntap CoinExchangeMuscle/BtnList/btnAd");
    const int muscle = account().muscle.current;
    watched();
    run("until GetAward/Click\ntap GetAward/Click\ngone GetAward");
    EXPECT_EQ(account().muscle.current, muscle + 1);
}

TEST_F(MapPopupsTest, ASignInThroughTheVideoShowsTwiceTheDaysRewardAndGrantsItOnceWhenTaken) {
    enter();
    run("tap Border/Right/btnSign\nuntil Sign/BtnList/btnAd\ntap Sign/BtnList/btnAd");
    const int money = account().money;
    // The 400 coins are twice the day's reward of 200. The day shows as signed before the popup is
    // taken, but the coins arrive with the tap.
    watched();
    game->wait(0.5);
    ASSERT_TRUE(award());
    EXPECT_EQ(award()->id, "Coin");
    EXPECT_EQ(award()->count, 400);
    EXPECT_EQ(account().money, money);
    run("until Sign/GetFlag\ngone Sign/BtnList\ntap GetAward/Click\ngone GetAward");
    EXPECT_EQ(account().money, money + 400);
    EXPECT_EQ(Common::Sign::ins().count, 1);
    run("until Sign/Items/Day0/SignedFlag\nuntil Sign/Items/Day1/After\ngone Sign/Debug");
}

TEST_F(MapPopupsTest, TheDevelopersNextDayOpensTheNextCardOfTheWorldMapsCalendar) {
    // Set before the scene starts; without it the sign popup shows no Debug buttons, as the test
    // above checks.
    Common::CfgGeneral::ins().isShowDebugBtn = true;
    enter();
    run("tap Border/Right/btnSign\nuntil Sign/BtnList/btnSign\ntap Sign/BtnList/btnSign\ntap GetAward/Click");
    run("gone Sign/BtnList\ntap Sign/Debug/btnTodayNext\nuntil Sign/Items/Day1/CurrentUnsigned\nuntil Sign/BtnList");
    run("tap Sign/BtnList/btnSign\nuntil GetAward/Click");
    EXPECT_EQ(award()->id, "Prop_Hammer");
    EXPECT_EQ(Common::Sign::ins().count, 2);
}

TEST_F(MapPopupsTest, AVideoThatEndsAfterTheDayWasClaimedPaysNothing) {
    enter();
    // Asks for the video and then claims the day with the plain button while that video is still
    // open, so its late end meets a day already signed.
    run("tap Border/Right/btnSign\nuntil Sign/BtnList/btnAd\ntap Sign/BtnList/btnAd\ntap Sign/BtnList/btnSign");
    run("until GetAward/Click\ntap GetAward/Click\ngone GetAward\ntap Sign/btnClose\ngone Sign");
    const int money = account().money;
    watched();
    game->wait(0.5);
    EXPECT_FALSE(award());
    EXPECT_EQ(account().money, money);
    EXPECT_EQ(Common::Sign::ins().count, 1);
}

TEST_F(MapPopupsTest, ADayWhoseRewardIsAWindowOfTimeCountsItInMinutes) {
    enter();
    // The row is replaced before the calendar opens, so Day0 is drawn from it: 30 is shown as
    // minutes and the coin icon gives way.
    Common::CfgSign::ins().data.at(0) = Ox::Record({{"Type", "UnlimitedMuscle"}, {"Count", "30"}}, "test");
    run("tap Border/Right/btnSign\nuntil Sign/Items/Day0/Award/Icons/UnlimitedMuscle");
    EXPECT_EQ(text("Canvas/Popup/Sign/Items/Day0/Award/txtCount"),
              Ox::StringTable::get("Ui#Home_Sign_Minutes", {{"0", 30}}));
    run("gone Sign/Items/Day0/Award/Icons/Coin");
}

TEST_F(MapPopupsTest, ARewardWithoutItsLineIsADataErrorAndNotABlankPopup) {
    enter();
    const Ref<Home::UiGetAward> popup = Home::UiGetAward::create();
    popup->root->setParent(Common::SceneLayers::popupLayer());
    // The throw is caught inside collectErrors, which must see exactly one logged error; count
    // stays 0, so no half-filled reward is left.
    const std::vector<std::string> errors =
        game->collectErrors([&] { EXPECT_THROW(popup->show("Carried_Spoon", 2), std::runtime_error); });
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(popup->count, 0);
}

TEST_F(MapPopupsTest, TheCoinShopBuysAPropOrABoosterByItsIdAndRefusesTooFewCoins) {
    enter();
    const auto buy = [this](const std::string& id, int price) {
        const Ref<Common::UiCoinExchangeCarriedAndProp> shop = Common::UiCoinExchangeCarriedAndProp::create();
        shop->root->setParent(Common::SceneLayers::popupLayer());
        shop->refresh({id, "name", "what it does", 3, price});
        shop->show();
        game->wait(0.5);
        EXPECT_EQ(shop->txtNum->text(), "x3");
        EXPECT_TRUE(shop->icons->find(id)->isActive());
        shop->onClick_Buy();
        game->wait(0.1);
        // The reference turns empty when the shop is destroyed, so false means that the purchase
        // went through and true that it was refused.
        return bool(shop);
    };
    account().money = 1000;
    EXPECT_FALSE(buy("Hammer", 300)) << "a purchase closes the shop";
    EXPECT_FALSE(buy("BombArea", 500));
    EXPECT_EQ(account().money, 200);
    // Compares with the counts of a new Account, so the check holds whatever number a player
    // starts with: 3 more than that.
    EXPECT_EQ(account().propCount.get(GameMt::PropType::Hammer), 3 + Account().propCount.get(GameMt::PropType::Hammer));
    EXPECT_EQ(account().boosterCount.get("BombArea"), 3 + Account().boosterCount.get("BombArea"));
    EXPECT_EQ(text("Canvas/Border/Top/Money/Text"), "200");

    EXPECT_TRUE(buy("Rainbow", 600));
    EXPECT_EQ(account().money, 200);
    run("until Dialog/btnOK\ngone Dialog/btnClose");
}

TEST_F(MapPopupsTest, TheStaminaShopRefillsForItsPriceAndSellsNothingToAFullStamina) {
    enter();
    const Ref<Home::UiCoinExchangeMuscle> shop = Home::UiCoinExchangeMuscle::create();
    shop->root->setParent(Common::SceneLayers::popupLayer());
    const auto buyAt = [&](int stamina) {
        account().money = Home::UiCoinExchangeMuscle::Price + 100;
        account().muscle.current = stamina;
        shop->show();
        game->wait(0.5);
        shop->onClick_Buy();
        // A dialog answers both a purchase and a refusal, so this script serves either case.
        run("until Dialog/btnOK\ntap Dialog/btnOK\ngone Dialog");
    };
    // Above the maximum after a video, or at it: the coins stay, and so does every point.
    for (const int full : {account().muscle.max + 1, account().muscle.max}) {
        buyAt(full);
        EXPECT_EQ(account().money, Home::UiCoinExchangeMuscle::Price + 100) << full;
        EXPECT_EQ(account().muscle.current, full);
    }
    // 2 is below the maximum, so Price is paid and 100 coins remain.
    buyAt(2);
    EXPECT_EQ(account().money, 100);
    EXPECT_EQ(account().muscle.current, account().muscle.max);
    EXPECT_FALSE(shop->root->isActive()) << "a purchase closes the shop";
}
