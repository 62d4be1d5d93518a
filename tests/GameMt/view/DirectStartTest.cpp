/*
 * Starts the level scene first and then as if coming from another scene, and checks which level id
 * and index it ends up with.
 */
#include <gtest/gtest.h>

#include "GameMt/rules/Param.h"
#include "Home/Init.h"
#include "Home/section/Section.h"
#include "support/GameTest.h"

using namespace GameMt;

TEST_F(GameTest, TheLevelSceneStartedFirstPlaysTheDirectStartsLevel) {
    start("Game");
    game->wait(1);
    EXPECT_EQ(Param::ins().id, "001");
    EXPECT_EQ(Home::WorldEnv::levelIdx, -1);
    EXPECT_FALSE(Engine::Scenes::find("Canvas/World/Board/bg")->children().empty());
}

TEST_F(GameTest, TheLevelSceneEnteredFromAnotherSceneKeepsWhatItsCallerChose) {
    // These globals have to be set before the start, because the scene decides by them whether to
    // keep the caller's level.
    Home::Init::isInit = true;
    Home::WorldEnv::levelIdx = 4;
    Param::ins().id = "../level_test/lose";
    start("Game");
    game->wait(1);
    EXPECT_EQ(Param::ins().id, "../level_test/lose");
    EXPECT_EQ(Home::WorldEnv::levelIdx, 4);
}
