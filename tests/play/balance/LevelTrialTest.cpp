#include <gtest/gtest.h>

#include "GameMt/rules/Param.h"
#include "play/balance/LevelTrial.h"
#include "support/GameTest.h"

using Play::Attempt;
using Play::GameBot;

namespace {

/// One swap meets the goal with seven moves left; the other level's only move cannot meet it.
constexpr const char* WinLevel = "../level_test/win";
constexpr int MovesLeftByTheWinningSwap = 7;
constexpr const char* LoseLevel = "../level_test/lose";
/// Plain pieces and emitters, long enough for two games on one seed to part if anything were left over between them.
constexpr const char* LongLevel = "../level_test/mech_plain";
constexpr double MostSeconds = 600;

class LevelTrialTest : public GameTest {
protected:
    Attempt::End playAtRandom(const std::string& level, uint64_t seed) {
        Play::Driver& game = start("Fixture", level);
        Play::warmUp(game, level, MostSeconds);
        return Play::attemptLevel(game, level, GameBot::Aim::Anything, seed, MostSeconds).end;
    }
};

} // namespace

TEST_F(LevelTrialTest, CountsTheMovesLeftAtTheWinBeforeTheBonusSpendsThem) {
    Play::Driver& game = start("Fixture", WinLevel);
    const Attempt won = Play::attemptLevel(game, WinLevel, GameBot::Aim::Goals, 1, MostSeconds);
    EXPECT_EQ(won.end, Attempt::End::Won);
    EXPECT_EQ(won.movesLeft, MovesLeftByTheWinningSwap);
    EXPECT_EQ(won.stars, GameMt::GameRet::ins().star);
    EXPECT_GT(won.stars, 0);

    // The next attempt starts the level afresh, whatever the last one left on the screen.
    const Attempt lost = Play::attemptLevel(game, LoseLevel, GameBot::Aim::Anything, 1, MostSeconds);
    EXPECT_EQ(lost.end, Attempt::End::Lost);
    EXPECT_EQ(lost.movesLeft, 0);
    EXPECT_EQ(lost.stars, 0);
}

TEST_F(LevelTrialTest, OneSeedPlaysOneGameAndAnotherSeedAnother) {
    Play::Driver& game = start("Fixture", LongLevel);
    for (const GameBot::Aim aim : {GameBot::Aim::Goals, GameBot::Aim::Anything}) {
        std::vector<int> movesLeft;
        Play::warmUp(game, LongLevel, MostSeconds);
        for (const uint64_t seed : {5, 5, 5, 6}) {
            const Attempt attempt = Play::attemptLevel(game, LongLevel, aim, seed, MostSeconds);
            ASSERT_EQ(attempt.end, Attempt::End::Won);
            movesLeft.push_back(attempt.movesLeft);
        }
        EXPECT_EQ(movesLeft[0], movesLeft[1]);
        EXPECT_EQ(movesLeft[0], movesLeft[2]);
        EXPECT_NE(movesLeft[0], movesLeft.back());
    }
}

// Games at random that once never ended, each played as the balance table plays it, in a process of its own.
TEST_F(LevelTrialTest, APieceJoltedAsItJumpsThroughAPortalLetsTheGameGoOn) {
    EXPECT_NE(playAtRandom("../level_test/mech_portal", 1'000'009), Attempt::End::Stuck);
}

TEST_F(LevelTrialTest, ABoardWhereOnlyASpecialsTapIsLeftIsPlayedOn) {
    EXPECT_NE(playAtRandom("073", 1'000'003), Attempt::End::Stuck);
}
