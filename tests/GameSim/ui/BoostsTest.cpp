/*
 * Checks the offers that are paid for by watching a video: more attraction power and a round of
 * publicity. Each test opens the popup, taps its button through a short script of commands, one to
 * a line, and then calls watched to end the video at a moment of its choosing. The reward must
 * arrive only in that call, which also allows a video to end after its scene has been left.
 */
#include <gmock/gmock.h>

#include "Engine/scene/Scenes.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/ui/boost/UiBoosts.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "Ox/data/DataPersist.h"

#include "GameSim/ui/HeldAd.h"
#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;
using testing::HasSubstr;

namespace {

/// The bistro corner with its attraction bubble, and videos that finish when the test says.
class BoostsTest : public TipsTest {
protected:
    BoostsTest() {
        TipsTest::enter();
        HeldAd::install(watched);
    }

    // Filled when a video is asked for, so it may be called only after the tap that starts one.
    Action watched;
};

} // namespace

TEST_F(BoostsTest, ATopUpRaisesThePowerAtOnceAndCountsOnlyItsLabelUp) {
    CustomerAttract::power = {.current = 95, .max = 100};
    UiTipCustomerAttract::createAndShow(article("DisplayBoard"))->refresh();
    UiCustomerAttractPowerAdd::createAndShow();
    game->run("until CustomerAttractPowerAdd/Item/btn\ntap CustomerAttractPowerAdd/Item/btn");
    watched();
    // The top-up adds 20 to 95 and is not held to the maximum of 100.
    EXPECT_EQ(CustomerAttract::power.current, 115);
    game->run("gone CustomerAttractPowerAdd\nwait 2");
    // Halfway through the count-up the label is on its way while the power stays where it is.
    EXPECT_EQ(CustomerAttract::power.current, 115);
    EXPECT_THAT(UiTipCustomerAttract::ins->text->text(), testing::Not(HasSubstr("115")));
    game->wait(2);
    EXPECT_EQ(CustomerAttract::power.current, 115);
    EXPECT_THAT(UiTipCustomerAttract::ins->text->text(), HasSubstr("115"));
}

TEST_F(BoostsTest, WithNoPowerLeftPersuadingOffersMore) {
    CustomerAttract::power = {.current = 1, .max = 30};
    EXPECT_TRUE(CustomerAttract::checkPower());
    game->run("wait 0.5\ngone CustomerAttractPowerAdd 0.1");
    // With 1 left the check passes and no popup appears. At 0 it fails and opens the popup by
    // itself.
    CustomerAttract::power.current = 0;
    EXPECT_FALSE(CustomerAttract::checkPower());
    game->run("until CustomerAttractPowerAdd/Item/btn");
}

TEST_F(BoostsTest, PublicityRestsForTwoMinutesFromItsVideo) {
    UiPublicity::createAndShow();
    game->run("until Publicity/List/ItemAd/btn\ntap Publicity/List/ItemAd/btn");
    watched();
    game->run("gone Publicity");
    EXPECT_FALSE(Ox::DataPersist::getString("Game2PublicityAd_Time").empty());

    Ref<UiPublicity> again = UiPublicity::createAndShow();
    game->wait(0.5);
    EXPECT_FALSE(again->item.btn->interactable);
    EXPECT_TRUE(again->item.cd.root->isActive());
    // Skipping 121 seconds passes the two minutes, and the short wait after it gives the open
    // popup time to update its button and countdown.
    game->run("skip 121\nwait 1.1");
    EXPECT_TRUE(again->item.btn->interactable);
    EXPECT_FALSE(again->item.cd.root->isActive());
}

TEST_F(BoostsTest, APublicityVideoThatEndsAfterTheRestaurantWasLeftBringsNobody) {
    UiPublicity::createAndShow();
    game->run("until Publicity/List/ItemAd/btn\ntap Publicity/List/ItemAd/btn");
    Scenes::load("Widgets");
    game->run("scene Widgets");
    // One customer is unlocked, so there is somebody the publicity could bring. The 30 seconds
    // after the video leave time for a late arrival to show itself in the wrong scene.
    CustomerUnlock::idsUnlocked = {"Female_001"};
    watched();
    game->wait(30);
    EXPECT_EQ(Scenes::activeName(), "Widgets");
}
