/*
 * Checks the HUD around the bistro: its hint dots, the buttons locked behind main tasks, the level
 * badge, the language switch and a second entry into the scene. Most tests write the account, the
 * player's progress or the config tables directly and then wait, so the HUD has to notice the
 * change by itself. State the HUD shows from the start is set before enter(), and what a test
 * changes later needs a wait, a refresh or a notification.
 */
#include "GameSim/ui/hud/UiBorder.h"

#include "Common/account/Account.h"
#include "Common/scene/SceneChange.h"
#include "Common/scene/SceneLayers.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/UiSettings.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "Ox/text/StringTable.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

TEST_F(TipsTest, TheShopsDotComesWithinAFewSecondsOfBeingAbleToBuy) {
    Common::Account::ins().money = 0;
    Common::Account::ins().money2 = 0;
    enter();
    // One location, whose first grade costs coins and asks for no store grade.
    CfgBuildLoc::data.clear();
    // The row has to cost coins, or money could not decide the dot, and ask for no store grade, or
    // the grade could keep it off however rich the player is.
    for (const auto& [id, row] : CfgBuild::data) {
        const CfgBuildItem::Grade& first = row.grade.front();
        if (first.costMoney == 0 || first.conditionStoreGrade > 0) continue;
        // The location points at the row inside CfgBuild::data, so that table must keep the row
        // for as long as the location is used.
        CfgBuildLoc::data[id] = CfgBuildLocItem{.id = id, .posList = {}, .build = &row};
        break;
    }
    ASSERT_EQ(CfgBuildLoc::data.size(), 1u);
    const NodeRef dot = UiMain::ins().border.buildHint.root;
    // Money is written directly and nothing is refreshed by hand, so the dot has to catch up
    // within this wait.
    game->wait(3.1);
    EXPECT_FALSE(dot->isActive());
    Common::Account::ins().money = 1'000'000;
    Common::Account::ins().money2 = 1'000;
    game->wait(3.1);
    EXPECT_TRUE(dot->isActive());
    Common::Account::ins().money = 0;
    Common::Account::ins().money2 = 0;
    game->wait(3.1);
    EXPECT_FALSE(dot->isActive());
}

TEST_F(TipsTest, TheMenuAndTheStaffStayShutUntilTheMainTaskThatOpensThem) {
    // Enough to hire anyone, so that only the lock keeps the staff's dot off. This world has no dish to learn, so the
    // menu's dot is watched in the first visit's script.
    Common::Account::ins().money = 1'000'000;
    Common::Account::ins().money2 = 1'000;
    enter();
    // The lambdas capture nothing and so convert to plain function pointers. They look at the
    // panels when called, after each tap, not when the table is built.
    struct Case {
        const char* button;
        const char* feature;
        // The menu is asked whether it is shown, because its instance outlives closing. For the
        // staff panel an instance is enough.
        bool (*opened)();
        NodeRef (*dot)();
    } cases[] = {
        {"Bottom/btnMenu", "Menu", [] { return UiFoodList::ins && UiFoodList::ins->root->isShown(); },
         [] { return NodeRef(); }},
        {"Bottom/btnEmployee", "Employee", [] { return static_cast<bool>(UiEmployee::ins); },
         [] { return UiMain::ins().border.employeeHint.root; }},
    };
    for (const Case& c : cases) {
        const int opensAt = FuncEnabledCheck::taskIndex(c.feature);
        ASSERT_GE(opensAt, 0) << c.feature;
        // The feature opens once its task is done, not when it is reached: with a task at index 5
        // it is still shut at 5 and open at 6.
        Player::ins().task.main = opensAt;
        game->wait(3.1);
        const NodeRef dot = c.dot();
        // The menu's case returns an empty reference, which skips the dot checks for it.
        if (dot) {
            EXPECT_FALSE(dot->isActive()) << c.feature;
        }
        game->tap(game->find(c.button));
        game->wait(0.5);
        EXPECT_FALSE(c.opened()) << c.feature;
        const Ref<Common::UiDialog> refusal = UiMain::ins().root->firstBelow<Common::UiDialog>();
        ASSERT_TRUE(refusal) << c.feature;
        // The refusal has to go before the second half: it could take the next tap, and the check
        // for no dialog would find it.
        game->tap(refusal->btnClose->node());
        game->wait(0.5);

        Player::ins().task.main = opensAt + 1;
        game->wait(3.1);
        if (dot) {
            EXPECT_TRUE(dot->isActive()) << c.feature;
        }
        game->tap(game->find(c.button));
        game->wait(0.5);
        EXPECT_TRUE(c.opened()) << c.feature;
        EXPECT_FALSE(UiMain::ins().root->firstBelow<Common::UiDialog>()) << c.feature;
        // Closes the panel so that it does not lie over the next case's button.
        game->run("tap btnClose\nwait 0.5");
    }
}

TEST_F(TipsTest, TheStaffDotOffersOnlySomeoneStillToHireForMoneyThatThePlayerCanPay) {
    Common::Account::ins().money2 = 1'000;
    enter();
    // Roles whose first grade costs coins and asks for no better store than this one.
    std::vector<std::string> free;
    for (const auto& [roleId, grades] : CfgRoleGrade::data)
        if (!grades.empty() && grades.front().conditionStoreGrade <= StoreGradeCalc::grade &&
            grades.front().costMoney > 0)
            free.push_back(roleId);
    // One role is offered for money and the other as an award, so two different ones are needed.
    ASSERT_GE(free.size(), 2u);
    const NodeRef dot = UiMain::ins().border.employeeHint.root;
    using Method = CfgEmployee::Item::Method;
    // Only the first case shows the dot, and its entry with an empty id must not hide the hireable
    // one after it. Each of the others takes away one condition: the coins, someone not yet hired,
    // or hiring for money.
    struct Case {
        std::vector<CfgEmployee::Item> roster;
        int money;
        bool hired;
        bool shown;
    } cases[] = {
        {{{"", Method::Hired}, {free[0], Method::Hired}}, 1'000'000, false, true},
        {{{free[0], Method::Hired}}, 0, false, false},
        {{{free[0], Method::Hired}}, 1'000'000, true, false},
        {{{free[1], Method::Awarded}}, 1'000'000, false, false},
    };
    for (const Case& c : cases) {
        CfgEmployee::data = c.roster;
        Common::Account::ins().money = c.money;
        // The third case hires someone, so each round starts from an empty staff; otherwise the
        // case after it would inherit the hire.
        Player::ins().employee.clear();
        if (c.hired) Player::ins().employee[free[0]] = 0;
        game->wait(3.1);
        EXPECT_EQ(dot->isActive(), c.shown) << c.roster.back().roleId << " money " << c.money << " hired " << c.hired;
    }
}

TEST_F(TipsTest, TheHudShowsTheNextLevelAndItsSettingsRetextTheWholeInterface) {
    Common::Account::ins().progress.linear1.idx = 12;
    enter();
    EXPECT_EQ(UiMain::ins().border.btnGame.levelIdx->text(), "12");
    EXPECT_EQ(UiMain::ins().border.money.val->text(), std::to_string(Common::Account::ins().money));

    game->tap(game->find("Border/Top/btnSettings"));
    game->wait(0.5);
    const Ref<Common::UiSettings> settings = UiMain::ins().root->firstBelow<Common::UiSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->root->parent(), UiMain::ins().root);

    const Ref<Text> shop = game->find("btnArticle/Label")->get<Text>();
    const std::string before = shop->text();
    // Switches to the other of the two languages, so the text changes whichever one the test
    // starts in.
    Ox::StringTable::setCurrentTableName(Ox::StringTable::currentTableName() == "English" ? "Chinese" : "English");
    // Changing the table does not retext anything by itself here; the panel's own signal is fired
    // as its language control would.
    notify(settings->langSwitching.onChanged);
    EXPECT_NE(shop->text(), before);
    EXPECT_EQ(shop->text(), Ox::StringTable::get("Ui#Game2_Shop"));
}

TEST_F(TipsTest, TheLevelBadgeGoesOnceEveryLevelIsWon) {
    // One past levelMax means the last level is won too. At levelMax itself a level is still to be
    // played, so the badge stays.
    Common::Account::ins().progress.linear1.idx = UiBubbleMatchThree::levelMax + 1;
    enter();
    EXPECT_FALSE(UiMain::ins().border.btnGame.badge->isActive());
    Common::Account::ins().progress.linear1.idx = UiBubbleMatchThree::levelMax;
    // The HUD read the index when it was built, so after the change the button is refreshed by
    // hand.
    UiMain::ins().border.btnGame.refresh();
    EXPECT_TRUE(UiMain::ins().border.btnGame.badge->isActive());
    EXPECT_EQ(UiMain::ins().border.btnGame.levelIdx->text(), std::to_string(UiBubbleMatchThree::levelMax));
}

TEST_F(TipsTest, ASecondEntryBuildsItsOwnInterfaceRoot) {
    enter();
    const NodeRef firstHud = UiMain::ins().border.root;
    const NodeRef firstDot = UiMain::ins().border.buildHint.root;
    Common::SceneChange::exe("TipsTest");
    // The scene is replaced by one of the same name, so the name alone would already match before
    // the change. The old HUD node going empty shows that the first scene is really gone.
    ASSERT_TRUE(game->waitUntil([&] { return !firstHud && Scenes::activeName() == "TipsTest"; }));
    game->wait(0.2);
    EXPECT_TRUE(UiMain::ins().border.root);
    EXPECT_FALSE(UiMain::ins().border.root == firstHud);
    EXPECT_FALSE(firstDot);
    EXPECT_TRUE(UiMain::ins().border.buildHint.root);
    // Popups must go to the new root. A layer still set to the first one would point at a
    // destroyed node.
    EXPECT_EQ(Common::SceneLayers::popupLayer(), UiMain::ins().root);
    // Runs the new interface for as long as the dots above are given to update, now that the first
    // one's nodes no longer exist.
    game->wait(3.1);
}
