/*
 * Runs the restaurant's automatic player on a saved restaurant, once to serve customers for coins
 * and once to see it decline a video. `SetUp` copies the fixture before the start, and each test
 * notes its figure first, so what the save already holds does not count.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/services/AdStandIn.h"
#include "Common/ui/MuscleAd.h"
#include "GameSim/management/state/Player.h"
#include "support/GameTest.h"

using namespace GameSim;

namespace {

/// The restaurant with one table, a roaster and no staff: whatever is served, the player served.
class SimBotTest : public GameTest {
protected:
    void SetUp() override {
        useFixture("restaurant");
        start("GameSim");
    }
};

} // namespace

TEST_F(SimBotTest, TheRestaurantsPlayerServesAndCollectsByTaps) {
    const int coins = Common::Account::ins().money;
    game->run("serve 180");
    constexpr int SomeCustomers = 3;
    EXPECT_GE(Player::ins().recordTotal.receivingCustomer, SomeCustomers);
    EXPECT_GT(Common::Account::ins().money, coins);
}

TEST_F(SimBotTest, TheRestaurantsPlayerGoesWithoutWhatAVideoWouldBring) {
    const int watched = Common::AdStandIn::ins().videosWatched();
    // The restaurant's buttons must be showing before the dialog is opened over them.
    game->run("until Border/Bottom/btnTask");
    Common::MuscleAd::exe();
    // Without this, the check that the dialog is gone would also pass if it had never opened.
    ASSERT_TRUE(game->tryFind("Dialog/btnOK"));
    game->run("autoplay 20");
    EXPECT_FALSE(game->tryFind("Dialog/btnOK"));
    EXPECT_EQ(Common::AdStandIn::ins().videosWatched(), watched);
}
