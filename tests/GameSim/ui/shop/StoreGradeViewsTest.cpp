/*
 * Checks what surrounds the store grade: its detail window, the locked way to the menu, the
 * bubbles over the desks, and the hiring of staff. Most tests write the shared game state
 * directly, then call the system or open the window that reads it, so the state has to be set
 * after enter() and before that call. Where a bubble or role is added or removed, a short wait
 * lets the change settle before it is counted.
 */
#include "Common/account/Sign.h"
#include "Common/ui/UiSpeak.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/progress/AutoIncome.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Hiring.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/DeskBubbles.h"
#include "GameSim/ui/hud/StoreGradeViews.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "Ox/text/StringTable.h"

#include "GameSim/ui/shop/ShopFixture.h"
#include "support/HeardClips.h"

using namespace Engine;
using namespace GameSim;

TEST_F(ShopTest, TheDetailShowsEachScoreAgainstTheNextThresholdAndAtTheTopSaysSoInstead) {
    enter();
    // Written over the scores that enter() worked out, and before the window is created, so that
    // it is filled from these.
    StoreGradeUpdater::scoreArticle = 400;
    StoreGradeUpdater::scoreFood = 60;
    Ref<UiStoreGradeDetail> detail = UiStoreGradeDetail::create();
    // The table is indexed by grade, and a new game stands at grade 1, so the next threshold is
    // entry 2.
    const CfgStoreGrade::Item& next = CfgStoreGrade::data.at(2);
    EXPECT_EQ(detail->scoreArticle.progress.text->text(), fmt::format("400/{}", next.scoreArticle));
    // The text shows the raw score while the bar stops at 1, so 400 against a smaller threshold
    // reads as more than enough without overfilling.
    EXPECT_EQ(detail->scoreArticle.progress.val->fillAmount, 1) << "a score past the threshold fills the bar";
    EXPECT_EQ(detail->ScoreFood.progress.text->text(), fmt::format("60/{}", next.scoreFood));
    EXPECT_FALSE(detail->root->find("TopGrade")->isActive());
    detail->close();

    // Grades count from 0 in the table, so the highest is one less than its size: six entries
    // would end at grade 5.
    StoreGradeUpdater::grade = static_cast<int>(CfgStoreGrade::data.size()) - 1;
    detail = UiStoreGradeDetail::create();
    EXPECT_EQ(detail->grade->text(), std::to_string(StoreGradeUpdater::grade));
    EXPECT_FALSE(detail->scoreArticle.root->isActive());
    EXPECT_FALSE(detail->ScoreEmployee.root->isActive());
    EXPECT_FALSE(detail->root->find("Well")->isActive()) << "no empty well where the rows were";
    EXPECT_TRUE(detail->root->find("TopGrade")->isActive());
}

TEST_F(ShopTest, TheFoodRowOpensTheMenuOnceItsTaskIsPassedAndUntilThenShowsTheGateWithTheRefusalSound) {
    enter();
    // Replaces the task table so that the gate's place is known here: the menu comes with the task
    // at index 2. Progress 1 is still short of it, and progress 3, set later, is past it.
    CfgTaskMain::data = {{.guide = ""}, {.guide = ""}, {.guide = "Menu"}};
    Player::ins().task.main = 1;
    const HeardClips heard(Sound::player());
    tap("Border/Top/StoreGrade");
    until("StoreGradeDetail/Next/ScoreFood");
    game->wait(0.5);
    tap("StoreGradeDetail/Next/ScoreFood/btnGo");
    const std::string text = until("Dialog/Text")->get<Text>()->text();
    // The refusal has to name the task that opens the menu, whose number is 2 in the table above.
    EXPECT_NE(text.find('2'), std::string::npos) << text;
    EXPECT_EQ(game->find("Dialog/btnOK/Text")->get<Text>()->text(), Ox::StringTable::get("Ui#Game2_SeeTasks"));
    EXPECT_TRUE(game->tryFind("StoreGradeDetail"));
    EXPECT_EQ(heard.times("Game2/Audio/Sound/Invalid"), 1);
    game->wait(0.5);
    shot("feature-locked");

    tap("Dialog/btnClose");
    // Waits for the dialog to leave, so that the second tap on the row's button is not made with
    // it still up.
    game->run("gone Dialog");
    Player::ins().task.main = 3;
    tap("StoreGradeDetail/Next/ScoreFood/btnGo");
    until("FoodList");
    game->run("gone StoreGradeDetail");
}

TEST_F(ShopTest, TheSignInBubbleStandsOverTheTillOnlyInTheFirstWeekBeforeTodaysClaim) {
    enter();
    // Starts from a blank sign-in record, with nothing claimed, so the bubble is due.
    Common::Sign::ins() = {};
    SignSys::checkBubble();
    ASSERT_TRUE(UiMain::ins().bubble->tryFind(SignSys::BubbleName));
    SignSys::checkBubble();
    game->wait(0.1);
    // Counted by component below the whole layer, since a lookup by name would find one bubble and
    // miss a second.
    EXPECT_EQ(UiMain::ins().bubble->allBelow<UiTipSign>().size(), 1u) << "one bubble however often it is checked";

    // A full count of claims ends the offer, so the next check must take the bubble away and clear
    // the shared reference to it.
    Common::Sign::ins().count = Common::Sign::Days;
    SignSys::checkBubble();
    game->wait(0.1);
    EXPECT_FALSE(UiMain::ins().bubble->tryFind(SignSys::BubbleName));
    EXPECT_FALSE(SignSys::ui);
}

TEST_F(ShopTest, IdleIncomeShowsOverTheWelcomeDeskOnceThereIsSome) {
    enter([] { Player::ins().build["Hall/Welcoming_001"] = {.id = "Hall/Welcoming_001", .owned = {0}, .current = 0}; });
    // The result is dereferenced at once, which relies on the desk given in prepare having been
    // placed.
    const Ref<Article> desk = *std::ranges::find_if(
        ArticleMgr::data, [](const Ref<Article>& article) { return article->data.id.starts_with("Welcoming"); });
    AutoIncomeSys::start(*desk);
    ASSERT_TRUE(AutoIncomeSys::ui);
    // The view exists from the start but stays hidden while there is nothing to collect.
    EXPECT_FALSE(AutoIncomeSys::ui->root->isActive());
    game->run("skip 600");
    // After the jump in time the game still has to run a little, so that the view can notice the
    // income and show itself.
    game->wait(3.1);
    EXPECT_TRUE(AutoIncomeSys::ui->root->isActive());
    EXPECT_EQ(AutoIncomeSys::ui->val->text(), std::to_string(AutoIncomeLogic::getIncome()));
    // Without this, the two texts could agree on zero and the check above would pass for no income
    // at all.
    EXPECT_GT(AutoIncomeLogic::getIncome(), 0);
    shot("idle-income");

    // A visitor who speaks afterwards puts a bubble up in the same layer; the earnings stay on top of it.
    Role& visitor = *RoleMgr::ins().all.front();
    RoleSpeak::exe(visitor, "…", 5);
    const NodeRef layer = UiMain::ins().bubble;
    // Sibling indexes can be compared only within one parent, so the speech bubble must share the
    // layer with the earnings.
    ASSERT_EQ(visitor.presentation.speak->root->parent(), layer);
    game->wait(0.1);
    // Later siblings are drawn over earlier ones, so the top place is the last index: 3 in a layer
    // of four.
    EXPECT_EQ(AutoIncomeSys::ui->root->siblingIndex(), static_cast<int>(layer->children().size()) - 1);
}

TEST_F(ShopTest, AHireWhoIsAlreadyAtWorkIsNotPlacedTwice) {
    enter();
    EmployeeHelper::appear("Chef_Male_001");
    EmployeeHelper::appear("Chef_Male_001");
    game->wait(0.1);
    // The hire is recorded at level index 0, and at() throws if there is no record at all.
    EXPECT_EQ(Player::ins().employee.at("Chef_Male_001"), 0);
    EXPECT_EQ(std::ranges::count_if(RoleMgr::ins().all,
                                    [](const Ref<Role>& role) { return role->data.id == "Chef_Male_001"; }),
              1);
}

TEST_F(ShopTest, ANewcomerIsHeardArrivingButNotSomeoneAlreadyAtWork) {
    enter();
    const HeardClips heard(Sound::player());
    EmployeeHelper::appear("Chef_Male_001");
    EmployeeHelper::appear("Chef_Male_001");
    // Two calls and one sound: the second finds the chef already there and stays silent.
    EXPECT_EQ(heard.times("Game2/Audio/Sound/人物升级"), 1);
}
