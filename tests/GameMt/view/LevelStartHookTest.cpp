/*
 * Runs the level-start hook twice over guide data that already holds steps, then checks that the
 * hook's own level has one prop step left and that another level's steps are untouched.
 */
#include <gtest/gtest.h>

#include "GameMt/view/GuideData.h"
#include "GameMt/view/level/ExceptionHandler.h"
#include "GameMt/view/test/Test.h"
#include "support/GameTest.h"

using namespace GameMt;

TEST_F(EngineTest, TheLevelStartHookGivesThePadLevelItsOneStepAndTellsTheErrorPageNothing) {
    GuideData::Item other;
    other.descr = "Game#GuideGoal";
    // Two steps are seeded, at keys 0 and 3, so a hook that only overwrote key 0 would leave two.
    GuideData::ins().data[GameMt::Test::PropGuideLevel] = {{0, other}, {3, other}};
    GuideData::ins().data["002"] = {{1, other}};
    ExceptionHandler::sb.clear();
    ExceptionHandler::exe();

    GameMt::Test::exe();
    GameMt::Test::exe();

    ExceptionHandler::clear();
    EXPECT_EQ(ExceptionHandler::sb, "") << "its log lines are plain ones";
    const auto& steps = GuideData::ins().data.at(GameMt::Test::PropGuideLevel);
    ASSERT_EQ(steps.size(), 1u);
    const GuideData::Item& step = steps.at(0);
    EXPECT_EQ(step.propIdx, 0);
    EXPECT_EQ(step.propDescr, "道具描述");
    EXPECT_FALSE(step.descr);
    EXPECT_TRUE(step.cellShield.empty());
    EXPECT_EQ(GuideData::ins().data.at("002").size(), 1u) << "other levels keep their steps";
}
