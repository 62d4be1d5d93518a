#include <gtest/gtest.h>

#include <fmt/core.h>

#include "Common/account/Account.h"
#include "Common/scene/Curtain.h"
#include "Engine/scene/Scenes.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/config/CfgGoal.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/scene/WorldNode.h"
#include "support/GameTest.h"

using namespace GameMerge;

namespace {

/// The board as text, one "id@x,y" an item, webbed ones marked.
std::string board() {
    std::string text;
    MapTraversal::allEntities([&](const EntityPtr& e) {
        text += fmt::format("{}{}@{},{} ", e->id, e->isWebbed() ? "#" : "", e->cell->coord.x, e->cell->coord.y);
    });
    return text;
}

/// What the completed goals paid; the fourth currency has no other source in the mode.
int goalRewards() {
    int paid = 0;
    for (const CfgGoal::Item& goal : CfgGoal::data)
        if (Player::ins().goalCompleted.contains(goal.id)) paid += goal.money4;
    return paid;
}

void expectBoundBoard() {
    MapTraversal::allCells([](Cell& cell) {
        if (!cell.entity) return;
        EXPECT_EQ(cell.entity->cell, &cell) << "an item and its cell point at each other";
        EXPECT_TRUE(cell.entity->presentation.root) << cell.entity->id << " has its view";
    });
}

class MergeMonkeyTest : public GameTest {
protected:
    /// Half seconds, far more than a curtain takes to close and open again.
    static constexpr int CurtainWaits = 20;

    /// Runs a command; while the board stayed up, the tokens it gained are exactly what its goals paid. (The
    /// restaurant spends them, so a visit there is not counted.)
    void play(const std::string& command) {
        const Engine::Ref<Engine::Object> scene = Engine::Scenes::active();
        const int tokens = Common::Account::ins().money4, rewards = goalRewards();
        game->run(command);
        if (Engine::Scenes::active() == scene) {
            EXPECT_EQ(Common::Account::ins().money4 - tokens, goalRewards() - rewards) << command;
        }
        backToTheBoard();
    }

    void backToTheBoard() {
        // A scene change that the touches began goes through first: it would otherwise land after the board is back.
        const GameMt::UiGameLoading2& curtain = GameMt::UiGameLoading::ins().impl2;
        for (int wait = 0; wait < CurtainWaits && curtain.root && curtain.root->isActive(); ++wait)
            game->run("wait 0.5");
        if (Engine::Scenes::activeName() != "GameMerge") game->run("wait 2");
        if (Engine::Scenes::activeName() != "GameMerge") Engine::Scenes::load("GameMerge");
        game->run("scene GameMerge\nwait 1.5");
    }
};

} // namespace

TEST_F(MergeMonkeyTest, AnHourOfPlayRandomTouchesAndReturnsKeepsEveryItemAndTokenAccountedFor) {
    useFixture("merge-board");
    setup.game.size = Engine::Vec2i{540, 960};
    start("GameMerge");
    game->run("wait 1.5");
    constexpr int Minutes = 60;
    constexpr int MinutesBetweenReturns = 5;
    for (int minute = 1; minute <= Minutes; ++minute) {
        // Half a minute of play moves the board on; half a minute of random touches tries to break it.
        play("autoplay 30");
        play("monkey 30");
        expectBoundBoard();
        EXPECT_GE(Common::Account::ins().money3, 0);
        EXPECT_GE(Player::ins().muscle.current, 0);
        if (minute % MinutesBetweenReturns != 0) continue;
        // Once the flights have landed, the board that is left is the board that comes back.
        game->run("wait 3");
        const std::string before = board();
        Engine::Scenes::load("GameMerge");
        game->run("wait 1.5");
        EXPECT_EQ(board(), before) << "minute " << minute;
    }
}
