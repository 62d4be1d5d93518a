// Every shipped level as the player first sees it: nothing matches before the first move, and there is a move.
#include <gtest/gtest.h>

#include <filesystem>
#include <unordered_map>

#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "play/bots/GameBot.h"
#include "support/GameTest.h"

namespace {

const std::filesystem::path LevelFolder = "content/config/game_level/level";
constexpr double StartSeconds = 30;
/// The levels laid out by the layout tool; the ones before are designed one by one.
constexpr int FirstLaidOut = 31;

class LevelStartsTest : public GameTest {};

} // namespace

TEST_F(LevelStartsTest, EveryLaidOutLevelStartsWithNoMatchAndAMove) {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(LevelFolder))
        if (Engine::tryParseInt(entry.path().stem().string()).value_or(0) >= FirstLaidOut)
            levels.push_back(entry.path().stem().string());
    std::ranges::sort(levels);
    ASSERT_FALSE(levels.empty());
    Play::Driver& game = start("Fixture", levels.front());
    for (const std::string& level : levels) {
        SCOPED_TRACE("level " + level);
        GameMt::Param::ins().id = level;
        Engine::Scenes::load("Game");
        game.frame();
        ASSERT_TRUE(game.waitUntil(Play::boardTakesInput, StartSeconds));
        // A match at the start would have scored before the player moved.
        EXPECT_EQ(GameMt::StarRating::ins().score, 0);
        std::unordered_map<const GameMt::Entity*, GameMt::Entity*> originals;
        const std::unique_ptr<GameMt::Map> board = GameMt::Map::copyMainPieces(originals);
        EXPECT_FALSE(GameMt::HintCalc::search(*board).empty());
    }
}
