#include "GameSim/ui/hud/UiBorder.h"

#include <algorithm>

#include "Common/account/Account.h"
#include "Common/audio/Sound.h"
#include "Common/effects/MoneyFly.h"
#include "Common/services/Tracking.h"
#include "Common/ui/UiSettings.h"
#include "GameSim/management/articles/Building.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/progress/Employees.h"
#include "GameSim/management/progress/FuncEnabledCheck.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/tasks/Task.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/boosts/Boosts.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/ui/handbook/UiHandbook.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/rewards/UiLottery.h"
#include "GameSim/ui/rewards/UiSign.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/ui/shop/UiStoreGradeDetail.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "GameSim/ui/tasks/UiTask.h"

namespace GameSim {
namespace {

bool canLearnADish() {
    return std::ranges::any_of(FoodOrder::exe(),
                               [](const std::string& id) { return FoodConditionTest::testBase(FoodState::get(id)); });
}

bool canHireSomeone() { return std::ranges::any_of(CfgEmployee::data, EmployeeConditionTest::canHire); }

Action behindGate(std::string feature, Action open) {
    return [feature = std::move(feature), open = std::move(open)] {
        if (FuncEnabledCheck::exe(feature)) open();
    };
}

template <class Popup>
void showOverRestaurant(const Ref<Popup>& popup, std::string_view event) {
    popup->root->setParent(UiMain::ins->root);
    popup->show();
    Common::Tracking::ins().ev(event);
}

void openLottery() { showOverRestaurant(Common::UiLottery::create(), "Home_UiBottom_btnLottery_onClick"); }
void openSettings() { showOverRestaurant(Common::UiSettings::create(), "Home_btnSettings_onClick"); }
void openHelp() { showOverRestaurant(Home::UiHelp::create(), "Home_btnHelp_onClick"); }

void openSign() {
    UiSign::createAndShow();
    Common::Tracking::ins().ev("Home_UiBottom_btnSign_onClick");
}

} // namespace

void UiBtnHint::init(const NodeRef& dot, bool (*isDue)()) {
    constexpr float RefreshSeconds = 3;
    root = dot;
    test = isDue;
    refresh();
    every(root, RefreshSeconds, [this] { refresh(); });
}

void UiBtnHint::refresh() const { root->setActive(test()); }

void UiBtnTask::init(const NodeRef& trans) {
    trans->onClick(UiTask::createAndShow);
    hint.init(trans->find("Hint"), TaskHint::test);
}

void UiBtnGame::init(const NodeRef& trans) {
    trans->onClick([] { UiBubbleMatchThree::offerNextLevel(true); });
    levelIdx = trans->get<Text>("LevelIdx");
    refresh();
}

void UiBtnGame::refresh() const { levelIdx->setText(Common::Account::ins().progress.linear1.idx); }

void UiStoreGrade::init(const NodeRef& trans) {
    trans->onClick(UiStoreGradeDetail::create);
    val = trans->get<Text>("Text");
    refresh();
}

void UiStoreGrade::refresh() const { val->setText(StoreGradeUpdater::grade); }

void UiBorder::init(const NodeRef& trans) {
    root = trans->find("Border");
    Common::ButtonClickSoundSetter::add(root);
    auto button = [this](std::string_view name, Action onClick) {
        NodeRef found = root->search(name);
        found->onClick(std::move(onClick));
        return found;
    };

    money.init(root->search("Money"));
    money2.init(root->search("Money2"));
    storeGrade.init(root->search("StoreGrade"));
    btnTask.init(root->search("btnTask"));
    btnGame.init(root->search("btnMatchThree"));

    NodeRef shop = button("btnArticle", UiBuildList::createAndShowIns);
    NodeRef menu = button("btnMenu", behindGate("Menu", UiFoodList::createAndShowIns));
    NodeRef staff = button("btnEmployee", behindGate("Employee", UiEmployee::createAndShow));
    buildHint.init(shop->find("Hint"), BuildConditionTest::test);
    foodHint.init(menu->find("Hint"), canLearnADish);
    employeeHint.init(staff->find("Hint"), canHireSomeone);

    button("btnLottery", behindGate("Lottery", openLottery));
    button("btnSign", openSign);
    button("btnSettings", openSettings);
    button("btnHelp", openHelp);
    button("btnPublicity", UiPublicity::createAndShow);
    button("btnHandbook", UiHandbook::createAndShow);
}

void UiBorder::flyCoinsFrom(Vec3 worldPosition) const {
    constexpr float Speed = 700;
    NodeRef ui = root->parent();
    Common::MoneyFly::money(ui, ui->toLocal(worldPosition), money.icon->node(), Speed);
}

} // namespace GameSim
