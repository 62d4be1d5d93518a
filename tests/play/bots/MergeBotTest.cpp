/*
 * Plays the merge board by `autoplay` from a first visit and checks that the tutorial has ended,
 * goals are met and the pay adds up. `SetUp` has already run the game for 1.5 seconds when the
 * test's own script begins.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "GameMerge/config/CfgGoal.h"
#include "GameMerge/guide/GuideData.h"
#include "GameMerge/save/Player.h"
#include "support/GameTest.h"

using namespace GameMerge;

namespace {

/// A first visit to the merge board, on a fresh data folder.
class MergeBotTest : public GameTest {
protected:
    void SetUp() override {
        setup.game.size = Engine::Vec2i{540, 960};
        start("GameMerge").run("wait 1.5");
    }
};

} // namespace

TEST_F(MergeBotTest, TheMergeBoardsPlayerGetsThroughTheTutorialAndCompletesGoals) {
    game->run("autoplay 600");
    EXPECT_FALSE(GuideData::ins) << "the tutorial is over";
    constexpr size_t SomeGoals = 3;
    EXPECT_GE(Player::ins().goalCompleted.size(), SomeGoals);
    // The folder is fresh, so the balance starts at nothing and must equal the sum over the
    // completed goals.
    int paid = 0;
    for (const CfgGoal::Item& goal : CfgGoal::data)
        if (Player::ins().goalCompleted.contains(goal.id)) paid += goal.money4;
    EXPECT_EQ(Common::Account::ins().money4, paid) << "goals pay once each, and nothing else pays";
}
