/*
 * Checks the goal bar from counting items to paying out. Tests place items, have the bar recount
 * them, press a goal's button and then look at board, account and saves. Taking the items, paying
 * and storing happen at the press, while the flying items and the next goal's arrival need a wait.
 * Some tests replace the static goal table with goals of their own.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "GameMerge/MergeUiTest.h"
#include "GameMerge/config/CfgGoal.h"
#include "GameMerge/save/Player.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "GameMerge/ui/UiMain.h"

using namespace GameMerge;

namespace {

using MergeGoalTest = MergeUiTest;

std::vector<std::string> shownGoals() {
    std::vector<std::string> ids;
    for (const auto& item : UiMain::ins().goal.goalItems) ids.push_back(item->cfgGoalItem.id);
    return ids;
}

Engine::NodeRef completeButton(const std::string& goal) {
    for (const auto& item : UiMain::ins().goal.goalItems)
        if (item->cfgGoalItem.id == goal) return item->btnComplete->node();
    // Null means that the goal is not on the bar at all, which met() reports as not met.
    return nullptr;
}

bool met(const std::string& goal) {
    const Engine::NodeRef button = completeButton(goal);
    return button && button->isActive();
}

/// The goal bar is laid out once a frame: a button that has just come up is pressed in the next.
void press(Play::Driver& game, const std::string& goal) {
    game.frame();
    game.tap(completeButton(goal));
}

/// Goals of the test's own in place of the table's, shown afresh.
void useGoals(std::vector<CfgGoal::Item> goals) {
    CfgGoal::data = std::move(goals);
    // Goals first, counts second: the recount works on the entries that refreshGoal has just put
    // up.
    UiMain::ins().goal.refreshGoal();
    UiMain::ins().goal.refreshCount();
}

} // namespace

TEST_F(MergeGoalTest, CompletionTakesTheFirstItemsInBoardOrderAndPaysAtOnce) {
    enterEmpty();
    // An id is the row's position in the table, so the row without a goal leaves a gap at 1.
    EXPECT_THAT(shownGoals(), testing::ElementsAre("0", "2")) << "a row without a goal keeps its position";
    for (int x = 0; x < 3; ++x) put("202_001", x, 1);
    put("201_003", 5, 5);
    // Placed last but taken first, as the board is walked from row 0 upwards. The goal asks for
    // two 202_001, which are (0, 0) and (0, 1), and one 201_003.
    put("202_001", 0, 0);
    UiMain::ins().goal.refreshCount();
    ASSERT_TRUE(met("2"));
    EXPECT_FALSE(met("0"));

    press(*game, "2");
    EXPECT_EQ(at(0, 0), nullptr);
    EXPECT_EQ(at(0, 1), nullptr);
    EXPECT_EQ(at(1, 1)->id, "202_001") << "only as many as the goal asks for";
    EXPECT_EQ(at(2, 1)->id, "202_001");
    EXPECT_EQ(at(5, 5), nullptr);
    // Stored at the press, so that leaving while the items fly loses nothing.
    EXPECT_EQ(Common::Account::ins().money4, 1);
    EXPECT_THAT(readData("user/account.xml"), testing::HasSubstr("1"));
    EXPECT_THAT(readData("user/merge.xml"), testing::HasSubstr("<Item>2</Item>"));
    EXPECT_THAT(readData("user/merge_map.xml"), testing::Not(testing::HasSubstr("201_003")));

    leave();
    enter();
    // The finished goal is read back as done and does not return.
    EXPECT_THAT(shownGoals(), testing::ElementsAre("0"));
    EXPECT_EQ(Common::Account::ins().money4, 1);
    EXPECT_EQ(UiMain::ins().Money4.val->text(), "1");
}

TEST_F(MergeGoalTest, OnlyFreeItemsMeetAGoalAndLosingOneHidesTheButtonAgain) {
    enterEmpty();
    SpiderWeb::add(put("201_002", 0, 0));
    UiMain::ins().goal.refreshCount();
    EXPECT_FALSE(met("0")) << "a webbed item does not count";
    put("201_002", 1, 0);
    UiMain::ins().goal.refreshCount();
    EXPECT_TRUE(met("0"));
    // A move to an empty cell changes no count, so the button stays.
    dragCell({1, 0}, {2, 0});
    EXPECT_TRUE(met("0"));
    put("201_002", 3, 0);
    // Two 201_002 become one 201_003, and no free 201_002 is left for the goal.
    dragCell({2, 0}, {3, 0});
    EXPECT_FALSE(met("0")) << "merged on into the next level";
}

TEST_F(MergeGoalTest, ItemsAreNeverPaidForTwice) {
    enterEmpty();
    // Both goals ask for the same single item, with rewards of 3 and 5.
    useGoals({{"0", {{"201_002", 1}}, 3}, {"1", {{"201_002", 1}}, 5}});
    put("201_002", 0, 0);
    UiMain::ins().goal.refreshCount();
    ASSERT_TRUE(met("0"));
    ASSERT_TRUE(met("1"));
    // Taken before the press, so the check below looks at the same button.
    const Engine::NodeRef second = completeButton("1");
    press(*game, "0");
    EXPECT_FALSE(second->isActive()) << "counted again as the items are taken";
    // Calls the handler directly, past the hidden button, so it has to check the items again by
    // itself.
    UiMain::ins().goal.goalItems.back()->onClick_Complete();
    game->wait(2);
    // Just the first reward; 3 + 5 = 8 would mean that the one item was paid for twice.
    EXPECT_EQ(Common::Account::ins().money4, 3);
    EXPECT_THAT(shownGoals(), testing::ElementsAre("1"));
}

TEST_F(MergeGoalTest, ThreeGoalsShowAndACompletedOneMakesWayForTheNext) {
    enterEmpty();
    useGoals({{"0", {{"202_001", 1}}, 1},
              {"1", {{"202_002", 1}}, 1},
              {"2", {{"201_003", 1}}, 1},
              {"3", {{"201_001", 1}}, 1}});
    EXPECT_THAT(shownGoals(), testing::ElementsAre("0", "1", "2"));
    put("202_002", 0, 0);
    UiMain::ins().goal.refreshCount();
    press(*game, "1");
    game->wait(2);
    // The others keep their order and the fourth goal joins at the end.
    EXPECT_THAT(shownGoals(), testing::ElementsAre("0", "2", "3"));
    EXPECT_EQ(completeButton("3")->parent()->scale(), Engine::Vec3(1)) << "popped in and settled";

    // Goal "1" was completed above, and completion is remembered by id, so a new table holding
    // just that id shows nothing.
    useGoals({{"1", {{"202_002", 1}}, 1}});
    EXPECT_THAT(shownGoals(), testing::IsEmpty()) << "every goal done";
}
