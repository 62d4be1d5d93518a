/*
 * Plays the rewarded video offers for stamina and gems from the first tap to the payout. Scripts
 * drive the dialog and the advert, and the tests then compare the account, the labels and the
 * saved data with their earlier values. The gem offer also has a daily quota, kept in persistent
 * data and read when a counter is bound, so the tests bind fresh counters to see it.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/scene/SceneLayers.h"
#include "Common/ui/UiMoney.h"
#include "Common/ui/UiMuscle.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

using namespace Common;
using namespace Engine;

namespace {

// The skip button is awaited but not tapped, so the advert runs until its card goes away.
constexpr const char* WatchToTheEnd = "until AdStandIn/Card/btnSkip\ngone AdStandIn/Card 8\nwait 0.1";

/// Any scene that the game's start-up has readied: a level, whose HUD names its popup layer.
class AdOffersTest : public GameTest {
protected:
    void SetUp() override { start({}, "../level_test/mech_swap"); }

    static NodeRef counterNode() { return Templates::instantiate("Ui/Widgets/Counter", SceneLayers::canvas()); }
};

} // namespace

TEST_F(AdOffersTest, TheStaminaVideoGivesAPointAboveTheMaximumAndSaysSoInTheActiveScenesLayer) {
    const NodeRef layer = SceneLayers::popupLayer();
    // The tip is searched for in this layer below, so it must be the level's own popup layer.
    ASSERT_EQ(layer->path(), "Canvas/Ui/Popup");
    Account::ins().muscle.setCurrentAndMax(5);
    ASSERT_TRUE(UiMuscle::offer);
    UiMuscle::offer();
    game->run(std::string("tap Dialog/btnOK\n") + WatchToTheEnd);
    // The account starts at 5 of 5, so the reward isn't capped at the maximum.
    EXPECT_EQ(Account::ins().muscle.current, 6);
    // The point must also have reached the saved file, not just the account in memory.
    EXPECT_NE(readData("user/account.xml").find("<Mt_MuscleCurrent>6<"), std::string::npos);
    const NodeRef tip = layer->search("TextTip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->get<Text>("Text")->text(), Ox::StringTable::get("Ui#Game_Muscle_002"));
    game->wait(2);
    EXPECT_FALSE(layer->search("TextTip"));
}

TEST_F(AdOffersTest, TheGemVideoPaysThreeGemsAndCountsOneOfTheDaysTen) {
    UiMoney3 counter;
    counter.init(counterNode());
    const int before = Account::ins().money3;
    counter.btn->click();
    game->run("until Dialog/btnOK\nexpect Dialog/Text 10/10\ntap Dialog/btnOK\n" + std::string(WatchToTheEnd));
    EXPECT_EQ(Account::ins().money3, before + UiMoney3::AdReward);
    EXPECT_EQ(counter.val->text(), std::to_string(before + UiMoney3::AdReward));

    // The quota is read again whenever a counter is bound.
    UiMoney3 again;
    again.init(counterNode());
    // One video was watched, so 10 - 1 = 9 are left, and the next box says 9/10.
    EXPECT_EQ(again.dailyCount.countCurrent, UiMoney3::AdsPerDay - 1);
    again.btn->click();
    game->run("until Dialog/btnOK\nexpect Dialog/Text 9/10");
}

TEST_F(AdOffersTest, WithTheDaysGemVideosUsedUpTheBoxOnlyInforms) {
    UiMoney3 used;
    used.dailyCount.updateData();
    used.dailyCount.countCurrent = 0;
    // The used-up quota has to be stored before the next counter is bound, since init reads it.
    Ox::DataPersist::setString(UiMoney3::AdCountKey, used.dailyCount.serialize());
    UiMoney3 counter;
    counter.init(counterNode());
    const int before = Account::ins().money3;
    counter.btn->click();
    // The long wait gives an advert time to open, so that finding none afterwards means something.
    game->run("until Dialog/btnOK\nexpect Dialog/Text 0/10\ntap Dialog/btnOK\ngone Dialog/btnOK\nwait 6");
    EXPECT_EQ(Account::ins().money3, before);
    EXPECT_FALSE(game->tryFind("AdStandIn/Card"));
}
