/*
 * Plays through the tasks popup: receiving main tasks and achievement steps, the award popup that
 * follows, and what a staff reward sets off. The main line is the list in `CfgTaskMain::data`, and
 * `Player::ins().task.main` is the index of the current task in it. The tests put their own tasks
 * and progress there and then read the page, the badges and the account. An open page catches up
 * with changed state after a moment, which is why waits of a little over a second stand before
 * some checks.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/TaskState.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/awards/UiAwardList.h"
#include "GameSim/ui/tasks/UiTask.h"
#include "Ox/text/StringTable.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

// The first text found below the node at `path`, which for a button is its label.
std::string text(const std::string& path) { return Scenes::find(path)->firstBelow<Text>()->text(); }

/// The tasks popup over the bistro corner, on a main line of the test's own.
class TaskPanelTest : public TipsTest {
protected:
    // The line is swapped after `enter()` and before the tap that opens the popup, so the page is
    // built from the test's own tasks. Progress that a test puts into `Player` before this call is
    // kept, but `task.main` goes back to 0.
    void open(std::vector<CfgTask> mainLine) {
        enter();
        CfgTaskMain::data = std::move(mainLine);
        Player::ins().task.main = 0;
        game->run("tap Border/Bottom/btnTask\nuntil Task/Main/btnReceive\nwait 0.5");
        panel = Scenes::find("Canvas/Ui/Task")->get<UiTask>();
    }

    // Set by `open`; a test that does without that call has no panel here.
    Ref<UiTask> panel;
};

// A task to clear `n` pieces of rubbish. `guide` names what the task leads on to: "MT" closes the
// panel after the reward, and "Lottery" holds the wheel back while the task is still open.
CfgTask rubbish(int n, std::vector<Award> award, std::optional<std::string> guide = std::nullopt) {
    return {.type = TaskType::DisposeRubbish, .n = n, .award = std::move(award), .guide = std::move(guide)};
}

} // namespace

TEST_F(TaskPanelTest, ReceivingTheMainTaskShowsTheNextAndFollowsItsRewardIntoTheTutorial) {
    // Swept past the target: the bar reads the target reached, and the count runs on underneath.
    Player::ins().record.rubbish = 5;
    open({rubbish(2, {{AwardType::Money, 150, "150"}}, "MT"), rubbish(3, {{AwardType::Money2, 4, "4"}})});
    const int money = Common::Account::ins().money;
    EXPECT_TRUE(panel->main.btn->enabled);
    EXPECT_EQ(panel->main.progress.text->text(), "2 / 2");
    EXPECT_EQ(panel->main.taskState.currentProgress, 5);
    // Gives the badge on the restaurant's own tasks button time to notice the finished task.
    game->wait(3.1);
    EXPECT_TRUE(UiMain::ins().border.btnTask.hint.root->isActive());
    EXPECT_EQ(text("Canvas/Ui/Task/Main/btnReceive"), Ox::StringTable::get("Ui#Game2_Task_Receive"));

    game->run("tap Task/Main/btnReceive\nuntil GetAward/Award/Item");
    EXPECT_EQ(Common::Account::ins().money, money + 150);
    EXPECT_EQ(Player::ins().task.main, 1);
    // Receiving clears the counter. Had the 5 been kept, the next task, which asks for 3, would be
    // finished at once.
    EXPECT_EQ(Player::ins().record.rubbish, 0);
    EXPECT_EQ(text("Canvas/Ui/GetAward/Award/Item/Val"), "150");
    // The page already shows the next task, whose counter started again.
    EXPECT_FALSE(panel->main.btn->enabled);
    EXPECT_EQ(panel->main.progress.text->text(), "0 / 3");
    // The title is given the index as it stands, so the second task has an `N` of 1.
    EXPECT_EQ(panel->main.title->text(), Ox::StringTable::get("Ui#Game2_Task_Main_Title", {{"N", 1}}));
    EXPECT_FALSE(UiMain::ins().border.btnTask.hint.root->isActive());

    // A task that leads on to a tutorial closes the panel with its reward.
    game->run("tap 270 900\ngone GetAward\ngone Task");
}

TEST_F(TaskPanelTest, TheMainPageFollowsProgressAndOffersAWayToTheThingsToGet) {
    open({{.type = TaskType::FoodGet, .n = 1, .str = "002"}, rubbish(1, {})});
    EXPECT_TRUE(panel->main.btnGoto->node()->isActive());
    EXPECT_EQ(text("Canvas/Ui/Task/Main/btnReceive"), Ox::StringTable::get("Ui#Game2_Task_InProgress"));

    // Having the key is enough for the task, though the value is 0. Once the dish is there, the
    // way to it gives place to the reward.
    Player::ins().food["002"] = 0;
    game->wait(1.1);
    EXPECT_FALSE(panel->main.btnGoto->node()->isActive());
    EXPECT_TRUE(panel->main.btn->enabled);

    // The line has two tasks, at 0 and 1, so 2 is one past the end. The page then keeps showing
    // the last task, marked as completed, instead of reading beyond the list.
    Player::ins().task.main = 2;
    game->wait(1.1);
    EXPECT_FALSE(panel->main.btn->enabled);
    EXPECT_EQ(text("Canvas/Ui/Task/Main/btnReceive"), Ox::StringTable::get("Ui#Game2_Task_Completed"));
    EXPECT_EQ(panel->main.taskState.cfgTask.type, TaskType::DisposeRubbish);
}

TEST_F(TaskPanelTest, AnAchievementStepIsReceivedOnceAndItsLineMovesOn) {
    // Two dishes are enough for the first step of the line that counts them, but not for the
    // second, so the button goes dead after one tap.
    Player::ins().food = {{"001", 0}, {"002", 0}};
    open({rubbish(5, {})});
    game->run("tap Task/TabHeader/btn1\nwait 0.5");
    // Found by type, so the order of the achievements does not matter.
    UiTaskItem* food = nullptr;
    for (const auto& item : panel->achievement.items)
        if (item->type == TaskType::FoodTotal) food = item.get();
    ASSERT_TRUE(food);
    EXPECT_TRUE(food->btn->enabled);
    EXPECT_TRUE(panel->tabHeader.btns.at(1)->node()->search("Hint")->isActive());

    const int money = Common::Account::ins().money;
    // Read before the tap, since receiving moves the item on to its next step and so to another
    // reward.
    const int reward = food->taskState.cfgTask.award.at(0).n;
    game->tap(food->btn->node());
    EXPECT_EQ(Player::ins().task.achievement.at(TaskType::FoodTotal), 1);
    EXPECT_EQ(Common::Account::ins().money, money + reward);
    EXPECT_FALSE(food->btn->enabled);
    EXPECT_FALSE(panel->tabHeader.btns.at(1)->node()->search("Hint")->isActive());
}

TEST_F(TaskPanelTest, AwardCellsAreReusedAndAStaffRewardUnlocksCustomersOnceTapped) {
    enter();
    const Ref<UiGetAward> popup = UiGetAward::createAndShow();
    UiAwardList& list = popup->award;
    list.refresh({{AwardType::Money, 1, "1"}, {AwardType::MtPropHammer, 2, "2"}, {AwardType::Money2, 3, "3"}});
    // Two awards after three: the cells made before stay, so there are still 3, and the one left
    // over is hidden.
    list.refresh({{AwardType::Money, 5, "5"}, {AwardType::Role, 0, "Waiter_Female_001"}});
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_TRUE(list.items[1]->root->isActive());
    EXPECT_FALSE(list.items[2]->root->isActive());
    EXPECT_THAT(list.items[1]->val->text(), testing::StartsWith("员工："));
    Ox::StringTable::setCurrentTableName("English");
    // The text is built when the list is refreshed, so a change of language shows only after
    // another call.
    list.refresh({{AwardType::Money, 5, "5"}, {AwardType::Role, 0, "Waiter_Female_001"}});
    EXPECT_THAT(list.items[1]->val->text(), testing::StartsWith("Staff: ")) << "in the player's language";
    // The current table is shared by the whole program, so it is put back.
    Ox::StringTable::setCurrentTableName("Chinese");

    // A coin cell explains itself; a staff cell does nothing.
    game->wait(0.1);
    game->tap(list.items[0]->btn->node());
    game->run("until Description\ntap Description/btnClose\ngone Description");
    EXPECT_TRUE(list.items[1]->btn->onClick.empty());

    // Emptied first, so that an id found in it later must come from this popup. The rule set next
    // unlocks `Male_002` once the waitress is employed.
    CustomerUnlock::idsUnlocked.clear();
    CfgCustomerUnlock::data = {{.roleId = "Male_002", .employeeId = "Waiter_Female_001"}};
    Player::ins().employee["Waiter_Female_001"] = 0;
    // Counts the roles in the restaurant with her id, before and after the popup is tapped away.
    const auto atWork = [] {
        return std::ranges::count_if(RoleMgr::ins().all,
                                     [](const Ref<Role>& r) { return r->data.id == "Waiter_Female_001"; });
    };
    ASSERT_EQ(atWork(), 1);
    game->run("tap 270 900\ngone GetAward");
    EXPECT_THAT(CustomerUnlock::idsUnlocked, testing::Contains("Male_002"));
    // Someone already at work is not placed a second time.
    EXPECT_EQ(atWork(), 1);
}

TEST_F(TaskPanelTest, ALockedFeatureLeadsToTheTasks) {
    enter();
    Player::ins().task.main = 0;
    // The wheel's own task is the current one and not yet received, so the wheel is still locked.
    // The tap on its button brings a dialog, whose OK opens the tasks instead.
    CfgTaskMain::data = {rubbish(1, {}, "Lottery")};
    game->run("tap Border/Right2/btnLottery\nuntil Dialog/btnOK\ntap Dialog/btnOK\nuntil Task/Main/btnReceive");
    EXPECT_FALSE(Scenes::tryFind("Canvas/Ui/Lottery"));
}
