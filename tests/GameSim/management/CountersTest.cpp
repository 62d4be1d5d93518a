#include <gtest/gtest.h>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameSim;

namespace {

/// The restaurant just opened: one serving counter, and nobody inside yet.
class CountersTest : public GameTest {
protected:
    void SetUp() override {
        useFixture("restaurant");
        start("GameSim");
    }
};

} // namespace

TEST_F(CountersTest, ATapOnADishNobodyWaitsForClearsItAndFreesItsSlot) {
    const Ref<Article> counter = FoodWorktopMgr::data.front();
    ASSERT_TRUE(FoodWorktopHelper::put("001"));
    const Ref<Food> dish = counter->data.foodWorktop->food[0];
    ASSERT_TRUE(dish);
    game->run("until Bubble/FoodTake 1\nwait 0.5\ntap FoodTake/Frame\ngone Bubble/FoodTake 1");

    EXPECT_FALSE(counter->data.foodWorktop->food[0]);
    EXPECT_TRUE(game->waitUntil([&] { return !dish; }, 1));
    // The freed slot takes the next dish, with its bubble shown again.
    ASSERT_TRUE(FoodWorktopHelper::put("001"));
    EXPECT_EQ(FoodWorktopHelper::getFreeIdx(counter), 1);
    game->run("until Bubble/FoodTake 1");
}
