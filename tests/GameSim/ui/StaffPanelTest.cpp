/*
 * Drives the staff panel from the roster through a member's detail to hiring, upgrading and being
 * refused. `openStaff` brings up the panel, `open` a detail over it, and the detail's `btnOK` does
 * the deal. Whether it goes through depends on shared state that the tests set beforehand: the
 * account's coins and gems and `StoreGradeCalc::grade`. The outcome is read from `Player`, the
 * account and the roles in the restaurant.
 */
#include "GameSim/ui/staff/UiEmployee.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

#include "Common/account/Account.h"
#include "Common/ui/Dialogs.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/story/StoryMode.h"
#include "GameSim/world/roles/RoleGradePresentation.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/text/StringTable.h"
#include "support/HeardClips.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

class StaffPanelTest : public TipsTest {
protected:
    // Returns nothing because `ASSERT_TRUE` can only stand in a function without a return value.
    // `cell` and `open` read `UiEmployee::ins`, so this has to come first.
    void openStaff() {
        game->tap(game->find("Bottom/btnEmployee"));
        game->wait(0.5);
        ASSERT_TRUE(UiEmployee::ins);
    }
    /// The cell of a roster entry; blank entries are found by their place.
    static UiEmployeeItem& cell(std::string_view roleId, size_t blank = 0) {
        // `blank` counts down only on blank entries: `cell("", 1)` passes over the first, which
        // lowers it to 0, and returns the second. For a named role it is never looked at.
        for (const auto& item : UiEmployee::ins->items)
            if (item->cfgEmployeeItem.roleId == roleId && (!roleId.empty() || blank-- == 0)) return *item;
        throw std::runtime_error("no such cell");
    }
    // Calls the cell's handler directly instead of tapping the screen, then gives the detail half
    // a second to come up.
    Ref<UiEmployeeDetail> open(std::string_view roleId) {
        cell(roleId).onClick();
        game->wait(0.5);
        // A closed detail is only hidden: the newest is the last.
        return UiMain::ins().root->allBelow<UiEmployeeDetail>(true).back();
    }
    // Looked up afresh at each call, so after one dialog is closed the next call finds its
    // successor, or null when there is none.
    Ref<Common::UiDialog> dialog() const { return UiMain::ins().root->firstBelow<Common::UiDialog>(); }
};

TEST_F(StaffPanelTest, TheAttributesReadAsASentenceForEachThatCounts) {
    enter();
    using Attribute = CfgRoleGrade::Item::RoleAttribute;
    // A work time of 0 drops the whole sentence on work and rest, even with a rest of 30. A
    // cooking scale of 1 adds nothing and drops its sentence too, while 1.25 reads as 25% faster.
    struct Case {
        Attribute attribute;
        std::string_view expected;
    } cases[] = {
        {{.moveSpeed = 150, .workDuration = 120, .restDuration = 30, .makeFoodTimeScale = 1},
         "移速150。工作120秒后休息30秒。"},
        {{.moveSpeed = 120.5f, .workDuration = 0, .restDuration = 30, .makeFoodTimeScale = 1.25f},
         "移速120.5。提高做菜速度25%。"},
        // Halves go to the even neighbour.
        {{.moveSpeed = 90, .workDuration = 0, .restDuration = 0, .makeFoodTimeScale = 1.125f},
         "移速90。提高做菜速度12%。"},
    };
    for (const Case& c : cases) EXPECT_EQ(UiEmployeeDetail::getDescrString(c.attribute), c.expected);
}

TEST_F(StaffPanelTest, BlankEntriesAndTheCleanerCannotBeHiredHere) {
    enter();
    openStaff();
    const UiEmployeeItem& blank = cell("");
    EXPECT_EQ(blank.name->text(), "???");
    EXPECT_EQ(blank.cost->text(), "???");
    EXPECT_FALSE(blank.btn->node()->isActive());
    EXPECT_FALSE(blank.grade.root->isActive());

    // The cleaner is a known entry, unlike the blank ones: the cell says how she is come by in
    // place of a price, and her detail opens, but without a button to hire.
    const UiEmployeeItem& cleaner = cell("Cleaner_Female_001");
    EXPECT_TRUE(cleaner.method->node()->isActive());
    EXPECT_EQ(cleaner.method->text(), Ox::StringTable::get("Ui#Game2_Employee_Method1"));
    EXPECT_FALSE(cleaner.cost->node()->parent()->isActive());
    const Ref<UiEmployeeDetail> detail = open("Cleaner_Female_001");
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->btnOK->node()->isActive());
    EXPECT_TRUE(detail->root->find("Method")->isActive());
}

TEST_F(StaffPanelTest, HiringPaysSavesClosesThePanelAndTellsTheArrivalBeforeWork) {
    enter();
    auto& account = Common::Account::ins();
    // Coins and store grade are both set high enough that no refusal gets in the way of the
    // hiring.
    account.money = 10'000;
    StoreGradeCalc::grade = 1;
    openStaff();
    const Ref<UiEmployeeDetail> detail = open("Waiter_Male_001");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->btnOK->node()->get<Text>("Text")->text(), Ox::StringTable::get("Ui#Game2_Hire"));
    // The skills row's text says what the row is, and nothing else in the row says it again.
    std::string skills;
    for (const Ref<Text>& text : detail->root->find("Info2/Attribute")->allBelow<Text>()) skills += text->text();
    EXPECT_THAT(skills, testing::StartsWith("<color=Green>属性："));
    // The first and the last place of the word are the same only when it occurs once.
    EXPECT_EQ(skills.find("属性"), skills.rfind("属性")) << skills;
    detail->btnOK->click();
    game->wait(0.5);
    // Grades are stored from 0 and shown from 1: a new hire is 0 here and reads "1" in the cell
    // below.
    EXPECT_EQ(Player::ins().employee.at("Waiter_Male_001"), 0);
    EXPECT_EQ(account.money, 10'000 - CfgRoleGrade::data.at("Waiter_Male_001").front().costMoney);
    EXPECT_FALSE(UiEmployee::ins) << "the panel is built anew at the next opening";
    // Nothing in the test asks for a save, so the name can only be in the file because hiring
    // wrote it.
    EXPECT_NE(readData("user/sim.xml").find("Waiter_Male_001"), std::string::npos);

    const Ref<Role> newcomer = RoleMgr::ins().findById("Waiter_Male_001");
    ASSERT_TRUE(newcomer) << "the arrival story brings the newcomer in";
    EXPECT_FALSE(newcomer->data.ai.enabled) << "nobody starts work in the middle of their own story";
    // The arrival story has to play out first, so this waits up to 20 seconds for work to begin.
    EXPECT_TRUE(game->waitUntil([&] { return newcomer->data.ai.enabled; }, 20));
    // The story has already placed the newcomer, so hiring must not add a second one. Entries of
    // `all` can be null, hence the check before the id is read.
    EXPECT_EQ(std::ranges::count_if(RoleMgr::ins().all,
                                    [](const Ref<Role>& role) { return role && role->data.id == "Waiter_Male_001"; }),
              1);

    openStaff();
    EXPECT_EQ(cell("Waiter_Male_001").grade.val->text(), "1");
}

TEST_F(StaffPanelTest, AnUpgradeRaisesTheGradeOfTheOneAtWork) {
    enter();
    // Replaces the whole roster: she is the only one employed, at the lowest grade.
    Player::ins().employee = {{"Waiter_Female_001", 0}};
    auto& account = Common::Account::ins();
    account.money = 10'000;
    account.money2 = 100;
    StoreGradeCalc::grade = 10;
    openStaff();
    EXPECT_EQ(cell("Waiter_Female_001").grade.val->text(), "1");
    const Ref<UiEmployeeDetail> detail = open("Waiter_Female_001");
    EXPECT_EQ(detail->btnOK->node()->get<Text>("Text")->text(), Ox::StringTable::get("Ui#Game2_Upgrade"));
    EXPECT_TRUE(detail->root->find("Info2/Attribute/Val")->get<Text>()->text().starts_with("当前："));
    detail->btnOK->click();
    game->wait(0.5);
    // An upgrade costs what the entry of the grade to come says, not the present one: from grade 0
    // it is entry 1 that gives both the price and the new speed.
    const CfgRoleGrade::Item& next = CfgRoleGrade::data.at("Waiter_Female_001").at(1);
    EXPECT_EQ(Player::ins().employee.at("Waiter_Female_001"), 1);
    EXPECT_EQ(account.money, 10'000 - next.costMoney);
    EXPECT_EQ(account.money2, 100 - next.costMoney2);
    const Ref<Role> waiter = RoleMgr::ins().findById("Waiter_Female_001");
    // Read from the role already walking about, which must change at once and not only in the
    // saved roster.
    EXPECT_FLOAT_EQ(waiter->data.move.speed, next.roleAttribute.moveSpeed);
    EXPECT_FALSE(UiEmployee::ins);

    // The show: black bars while the view follows the waiter, and a burst round her.
    game->wait(0.1);
    EXPECT_TRUE(UiNarrateBlackBorder::ins);
    EXPECT_TRUE(waiter->presentation.root->tryFind("Upgrade"));
    // Waits by the presentation's own constant, so the check follows when the length of the effect
    // is changed.
    game->wait(RoleGradePresentation::EffectSeconds);
    EXPECT_FALSE(UiNarrateBlackBorder::ins);
    EXPECT_FALSE(waiter->presentation.root->tryFind("Upgrade"));
}

TEST_F(StaffPanelTest, RefusalsComeInTheOrderCoinsGemsStoreGradeSoundAndTakeNothing) {
    enter();
    // Made before the first refusal, so that it hears all three.
    const HeardClips heard(GameSim::Sound::player());
    auto& account = Common::Account::ins();
    // With both purses empty, it is the missing coins that the first refusal speaks of.
    account.money = 0;
    account.money2 = 0;
    openStaff();
    Ref<UiEmployeeDetail> detail = open("Waiter_Male_001");
    detail->btnOK->click();
    game->wait(0.3);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->text->text(), Ox::StringTable::get("MoneyNotEnough"));
    dialog()->btnClose->click();
    game->wait(0.3);

    // The first cat costs gems alone: its row says what is held, and the coins' row is hidden.
    detail->popup.Close();
    // Fewer than the cat costs, but not 0, so the row has a number to show as held.
    account.money2 = 3;
    detail = open("Cat_001");
    const CfgRoleGrade::Item& cat = CfgRoleGrade::data.at("Cat_001").front();
    EXPECT_FALSE(detail->cost.money->node()->parent()->isActive());
    EXPECT_EQ(detail->cost.money2->text(), fmt::format("{} ( 当前拥有：3 )", cat.costMoney2));
    detail->btnOK->click();
    game->wait(0.3);
    EXPECT_EQ(dialog()->text->text(), Ox::StringTable::get("Money2NotEnough"));
    dialog()->btnClose->click();
    game->wait(0.3);
    EXPECT_TRUE(UiEmployee::ins) << "closing a refusal leaves the panels as they were";
    EXPECT_FALSE(Player::ins().employee.contains("Cat_001"));

    // Enough of both, but the bistro's grade is short: its OK offers to show the store grade.
    detail->popup.Close();
    account.money = 10'000;
    account.money2 = 100;
    // Coins and gems now suffice, which leaves the store grade as the only ground for refusal.
    StoreGradeCalc::grade = 0;
    detail = open("Waiter_Male_001");
    detail->btnOK->click();
    game->wait(0.3);
    EXPECT_EQ(dialog()->text->text(), Ox::StringTable::get("StoreGradeNotEnough"));
    EXPECT_EQ(dialog()->btnOK->node()->get<Text>("Text")->text(), Ox::StringTable::get("Ui#Game2_Look"));
    EXPECT_EQ(account.money, 10'000);
    // One each for coins, gems and store grade.
    EXPECT_EQ(heard.times("Game2/Audio/Sound/Invalid"), 3) << "each refusal sounds";
}

} // namespace
