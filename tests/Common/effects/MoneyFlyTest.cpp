/*
 * Follows coins from a start point to a counter in the Kit scene. A coin is added to the layer,
 * flies, reports its landing through the callback and later destroys itself. The tests watch it
 * from outside, by its place among the layer's children and by a reference that turns false once
 * the node is gone.
 */
#include "Common/effects/MoneyFly.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Common/scene/Prefab.h"
#include "Common/scene/SceneLayers.h"
#include "support/GameTest.h"

using namespace Common;
using namespace Engine;

namespace {

// The counter is the layer's first child, so the first coin sent is child 1.
class MoneyFlyTest : public GameTest {
protected:
    void SetUp() override {
        start("Kit");
        Prefab::ins().init();
        layer = Node::create("Layer", SceneLayers::canvas());
        counter = Node::create("Counter", layer);
        counter->setPosition(Vec2(200, 500));
    }

    NodeRef layer, counter;
};

} // namespace

TEST_F(MoneyFlyTest, ACoinLandsOnTheCounterCallsBackOnceAndGoes) {
    int landed = 0;
    MoneyFly::money(layer, {-100, -300}, counter, 1000, [&] { ++landed; });
    ASSERT_EQ(layer->childCount(), 2);
    const NodeRef coin = layer->child(1);
    EXPECT_EQ(Vec2(coin->position()), Vec2(-100, -300));

    float widest = 1;
    ASSERT_TRUE(game->waitUntil(
        [&] {
            widest = std::max(widest, counter->scale().x);
            return landed > 0;
        },
        3));
    EXPECT_EQ(Vec2(coin->position()), Vec2(200, 500));
    // Together the two waits bracket the coin's end: it is still there 1.5 seconds after landing
    // and gone by 2.1.
    game->wait(1.5);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(coin) << "it lingers while its sparks fade";
    EXPECT_EQ(counter->scale(), Vec3(1));
    game->wait(0.6);
    EXPECT_FALSE(coin);
}

TEST_F(MoneyFlyTest, CoinsSentTogetherTakeDifferentArcs) {
    int landed = 0;
    for (int i = 0; i < 3; ++i) MoneyFly::money2(layer, {0, -300}, counter, 800, [&] { ++landed; });
    game->wait(0.3);
    const float x1 = layer->child(1)->position().x, x2 = layer->child(2)->position().x,
                x3 = layer->child(3)->position().x;
    // Two coins may share an x by chance, so this fails only when all three are equal.
    EXPECT_TRUE(x1 != x2 || x2 != x3);
    EXPECT_TRUE(game->waitUntil([&] { return landed == 3; }, 3));
}

TEST_F(MoneyFlyTest, KillingTheFlightLeavesTheCopyWhereItIs) {
    int landed = 0;
    MoneyFly::exe(Prefab::ins().root->find("Effect/MoneyFly"), layer, {0, 0}, counter, 500, [&] { ++landed; });
    game->wait(0.2);
    const NodeRef coin = layer->child(1);
    // The landing hangs on the same tweens as the movement, so killing them also means no callback
    // and no removal.
    killTweens(coin);
    const Vec3 stopped = coin->position();
    game->wait(3);
    EXPECT_TRUE(coin);
    EXPECT_EQ(coin->position(), stopped);
    EXPECT_EQ(landed, 0);
}
