/*
 * Lets `autoplay` play from the map in the `Home` scene and then checks the progress, coins and
 * active scene it leaves. Each test goes through `open`, which lays down a fixture if one is
 * named, sets the screen size and starts the driver, in that order because the driver takes both
 * at its start.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/account/Sign.h"
#include "Common/time/Countdown.h"
#include "Engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

/// The world map, opened by the developer's switch, as no button of the game leads there.
class MapBotTest : public GameTest {
protected:
    void open(const std::string& fixture = {}) {
        if (!fixture.empty()) useFixture(fixture);
        setup.game.size = Engine::Vec2i{540, 960};
        start("Home").run("scene Home");
    }

    static int progress() { return Common::Account::ins().progress.linear1.idx; }
};

// The first section holds ten levels; its portal leads on to the second.
constexpr int FirstLevelOfSecondSection = 11;

} // namespace

TEST_F(MapBotTest, ItWinsLevelAfterLevelAndGoesOnThroughThePortal) {
    open();
    game->run("autoplay 600");
    // `idx` is one past the last level won, as the loop below also assumes: 12 means that levels 1
    // to 11 are passed.
    EXPECT_GT(progress(), FirstLevelOfSecondSection) << "a level of the second section was won";
    const auto& results = Common::Account::ins().progress.linear1.passResults;
    for (int level = 1; level < progress(); ++level)
        EXPECT_GT(results.contains(level) ? results.at(level).star : 0, 0) << "level " << level << " shows its stars";
}

TEST_F(MapBotTest, OutOfStaminaItTakesTheDaysSignInTheGiftAndAVideoThenPlays) {
    open("coins900");
    // With stamina left the player could start a level at once, and the sign-in, gift and video
    // would go untested.
    ASSERT_EQ(Common::Account::ins().muscle.current, 0);
    const int coins = Common::Account::ins().money;
    game->run("autoplay 40");
    EXPECT_TRUE(Common::Sign::ins().isSignToday());
    EXPECT_GT(Common::Account::ins().money, coins) << "the first day of the sign-in pays coins";
    EXPECT_GT(Home::GiftLimit::ins().countdown.exe(), 0) << "the gift was opened and cools down";
    EXPECT_EQ(Engine::Scenes::activeName(), "Game") << "a video paid the point that the level costs";
}

TEST_F(MapBotTest, WithEveryLevelPassedItStaysOnTheMapWithoutAnError) {
    open("mapdone");
    const int done = progress();
    game->run("autoplay 120");
    // Neither moving on nor falling back is allowed once the fixture has everything passed.
    EXPECT_EQ(progress(), done);
    EXPECT_EQ(Engine::Scenes::activeName(), "Home");
}
