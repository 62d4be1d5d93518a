#include <gtest/gtest.h>

#include <regex>

#include "play/bots/Journal.h"
#include "support/GameTest.h"

namespace {

/// A new player on a phone's screen, from the title on a clean data folder, on the seed of the parameter.
class OpeningTest : public GameTest, public testing::WithParamInterface<uint64_t> {
protected:
    void SetUp() override {
        setup.game.size = Engine::Vec2i{540, 960};
        setup.seed = GetParam();
    }

    /// The whole number that the journal's line gives under `key`.
    static int figure(const std::string& key) {
        const std::string line = Play::Journal::summary();
        std::smatch found;
        EXPECT_TRUE(std::regex_search(line, found, std::regex("\"" + key + "\":([0-9]+)"))) << line;
        return found.empty() ? -1 : std::stoi(found[1]);
    }
};

/// In the first half hour something is bought or finished at least this often, in seconds of play.
constexpr int LongestQuietInOpening = 120;
/// By then the player has been led through a level, the menu, the staff, the passers-by and the first hires.
constexpr int MainTasksInOpening = 12;

} // namespace

TEST_P(OpeningTest, TheFirstHalfHourNeverGoesTwoMinutesWithoutAPurchaseOrATask) {
    start().run("autoplay 1800");
    EXPECT_LT(figure("longest_quiet_first_30min_s"), LongestQuietInOpening);
    EXPECT_GE(figure("main_task"), MainTasksInOpening);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OpeningTest, testing::Values(1, 2, 3));
