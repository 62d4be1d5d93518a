/*
 * Builds the staff list and the detail window over it, and carries a hire or an upgrade from the
 * click to the result. Opening the list copies its template and makes one cell for each configured
 * entry; clicking a cell opens a detail, which is handed the cell's entry and then refreshed. Cell
 * and detail both choose their look by RoleGradeState: top grade, upgradeable, or not yet
 * employed. The detail's button first asks for a refusal, then either opens a dialog or closes
 * both windows and makes the change. The static UiEmployee::ins is how the detail reaches the list
 * to close it.
 */
#include "GameSim/ui/staff/UiEmployee.h"

#include <fmt/format.h>

#include <cmath>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Employees.h"
#include "GameSim/management/state/Hiring.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/hud/StoreGradeViews.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/Shows.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

using Type = RoleGradeState::Type;

// Timing of the trip to the match-three bubble in check: the look is given 0.5 s, the shake comes
// 0.4 s after the start and the entry 1 s after the shake, so 1.4 s in all.
constexpr float LookSeconds = 0.5f;
constexpr float ShakeAfterSeconds = 0.4f;
constexpr float EnterAfterSeconds = 1;
constexpr Vec2 Money2InfoSize{400, 200};

// A role with no entry in the icon table leaves the image as it was.
void setRoleIcon(const Ref<Image>& icon, const std::string& roleId) {
    const auto& icons = Prefab::ins().roleIcon;
    if (auto found = icons.find(roleId); found != icons.end()) Common::ImageSet::set(icon, found->second);
}

// Acts on the text's parent, so whatever stands beside the value goes with it. The value must
// therefore sit directly under its row.
void setRowShown(const Ref<Text>& val, bool shown) { val->node()->parent()->setActive(shown); }

Ref<Common::UiDialog> refuse(const std::string& key) { return Notice::refuse(Ox::StringTable::get(key)); }

std::string text(std::string_view key) { return Ox::StringTable::get(key); }

/// A label that follows the language keeps doing so under its new key.
void relabel(const NodeRef& label, std::string key) {
    if (const Ref<Ox::LangSwitchingCom> keyed = label->tryGet<Ox::LangSwitchingCom>()) {
        keyed->key = std::move(key);
        keyed->apply();
    } else {
        label->get<Text>()->setText(text(key));
    }
}

} // namespace

Ref<UiEmployee> UiEmployee::createAndShow() {
    const NodeRef node = ResMgr::getGo("Game2/Ui/Employee")->copy(UiMain::ins().root);
    Ref<UiEmployee> panel = node->add<UiEmployee>();
    panel->popup.Init(node).setDestroyIfClose();
    panel->popup.Show();
    Common::Tracking::ins().ev("Sim_Ui", "UiEmployee", "Show");
    ins = panel;
    panel->init(node);
    return panel;
}

void UiEmployee::init(NodeRef trans) {
    root = std::move(trans);
    refresh();
    // Comes after refresh, when the cells and their buttons already stand under the root.
    Common::ButtonClickSoundSetter::add(root);
}

// Appends cells and removes none, so it runs once per panel, from init. The template itself stays
// hidden and serves as the source of the copies.
void UiEmployee::refresh() {
    const NodeRef cellTemplate = root->find("sv/Viewport/Content/Item");
    cellTemplate->setActive(false);
    for (const CfgEmployee::Item& entry : CfgEmployee::data) {
        const NodeRef cell = cellTemplate->copy(cellTemplate->parent());
        cell->setActive(true);
        // Held by pointer because the cell's click handler captures the item's address, which must
        // not move when the vector grows.
        auto& item = items.emplace_back(std::make_unique<UiEmployeeItem>());
        // The entry goes in before the item's refresh, which reads the role from it.
        item->cfgEmployeeItem = entry;
        item->init(cell);
        item->refresh();
    }
}

void UiEmployeeItem::init(NodeRef trans) {
    root = std::move(trans);
    btn = Ox::firstButton(root);
    btn->onClick.add([this] { onClick(); });
    bg = root->get<Image>("bg");
    name = root->get<Text>("Name");
    icon = root->get<Image>("Icon");
    cost = root->get<Text>("Cost/Val");
    method = root->get<Text>("Method");
    hint = root->find("Hint");
    hint->setActive(false);
    grade.init(root->find("Grade"));
}

// Counts on a freshly copied cell: the cost row is hidden in some cases and not shown again in the
// others.
void UiEmployeeItem::refresh() const {
    method->node()->setActive(false);
    const std::string& roleId = cfgEmployeeItem.roleId;
    // An entry without a role is a placeholder. Its button is switched off, so no detail can be
    // opened for an empty id, which the role lookup there could not resolve.
    if (roleId.empty()) {
        name->setText("???");
        cost->setText("???");
        bg->color = GreyedLook::Background;
        Common::ImageSet::set(icon, FoodIcon::unknown());
        btn->node()->setActive(false);
        grade.show(false);
        return;
    }
    bg->color = White;
    name->setText(RoleStringHelper::getName(roleId));
    setRoleIcon(icon, roleId);
    grade.show(true);

    const RoleGradeState state = RoleGradeState::get(roleId);
    switch (state.type) {
    case Type::MaxGrade:
        setRowShown(cost, false);
        grade.setMax();
        break;
    case Type::Upgradeable:
        cost->setText(state.cfgNext->costMoney);
        setRowShown(cost, false);
        // The index counts from 0 and the display from 1, so idx 0 shows as grade 1.
        grade.setGrade(state.cfgCurrent->idx + 1);
        break;
    case Type::Empty:
        grade.show(false);
        cost->setText(state.cfgNext->costMoney);
        bg->color = GreyedLook::Background;
        icon->color = GreyedLook::Icon;
        // Someone who can be hired keeps the price and gets the hint when the condition test
        // passes; for the others the price gives way to a line on how they are obtained.
        if (cfgEmployeeItem.method == CfgEmployee::Item::Method::Hired) {
            hint->setActive(EmployeeConditionTest::test(state));
        } else {
            setRowShown(cost, false);
            method->node()->setActive(true);
            method->setText(text("Ui#Game2_Employee_Method1"));
        }
        break;
    }
}

// The order matters: create only builds and shows the window, and refresh needs the entry that is
// assigned in between.
void UiEmployeeItem::onClick() const {
    Ref<UiEmployeeDetail> detail = UiEmployeeDetail::create();
    detail->cfgEmployeeItem = cfgEmployeeItem;
    detail->refresh();
    Common::Tracking::ins().ev("Sim_Ui", "UiEmployee", "ItemClick_Id_" + cfgEmployeeItem.roleId);
}

Ref<UiEmployeeDetail> UiEmployeeDetail::create() {
    const NodeRef node = ResMgr::getGo("Game2/Ui/EmployeeDetail")->copy(UiMain::ins().root);
    Ref<UiEmployeeDetail> detail = node->add<UiEmployeeDetail>();
    detail->popup.Init(node);
    detail->popup.Show();
    Common::Tracking::ins().ev("Sim_Ui", "UiEmployeeDetail", "Show");
    detail->root = node;
    detail->btnOK = node->get<Button>("btnOK");
    // The handler goes through a Ref and tests it, so a click that comes when the detail is gone
    // does nothing.
    detail->btnOK->onClick.add([detail] {
        if (detail) detail->onClick();
    });
    detail->grade.init(node->find("RoleInfo/Grade"));
    detail->cost.init(node->find("Info2"));
    detail->conditionStoreGrade = node->get<Text>("Info2/ConditionStoreGrade/Val");
    return detail;
}

// Expects cfgEmployeeItem to be set. What no state needs is hidden first, then each case of the
// switch fills in or hides the rest.
void UiEmployeeDetail::refresh() {
    refreshBase();
    const NodeRef info = root->find("Info2");
    root->find("FlagGradeMax")->setActive(false);
    // These two rows stay hidden in every state: present and next attributes are written together
    // into the single "Attribute" text below.
    setRowShown(info->get<Text>("AttributeCurrent/Val"), false);
    setRowShown(info->get<Text>("AttributeNext/Val"), false);
    root->find("Method")->setActive(false);
    const std::string& roleId = cfgEmployeeItem.roleId;
    const std::string aiType = CfgRole::data.at(roleId).text("AiType");
    info->get<Text>("WorkContent/Val")->setText(Ox::StringTable::get("WorkContent#" + aiType));

    // Kept in the member because onClick later reads from it whether the click means an upgrade or
    // a hire.
    roleGradeState = RoleGradeState::get(roleId);
    const Ref<Text> attributeText = info->get<Text>("Attribute/Val");
    const Ref<Text> score = info->get<Text>("ScoreEmployee/Val");
    const Ref<Text> label = btnOK->node()->get<Text>("Text");
    const auto& state = roleGradeState;
    const auto green = [](const std::string& line) { return "<color=Green>" + line + "</color>"; };
    switch (state.type) {
    // There is no next grade to describe here, so everything that would read cfgNext is hidden,
    // the cost included.
    case Type::MaxGrade:
        btnOK->node()->setActive(false);
        root->find("FlagGradeMax")->setActive(true);
        setRowShown(score, false);
        cost.root->setActive(false);
        setRowShown(conditionStoreGrade, false);
        attributeText->setText(green(text("Ui#Game2_Attribute") + getDescrString(state.cfgCurrent->roleAttribute)));
        grade.setMax();
        return;
    case Type::Upgradeable:
        label->setText(text("Ui#Game2_Upgrade"));
        cost.refresh(state);
        score->setText(state.cfgNext->scoreEmployee);
        refreshConditionStoreGrade(state.cfgNext->conditionStoreGrade);
        attributeText->setText(text("Ui#Game2_AttributeNow") + getDescrString(state.cfgCurrent->roleAttribute) + "\n" +
                               green(text("Ui#Game2_AttributeNext") + getDescrString(state.cfgNext->roleAttribute)));
        grade.setGrade(state.cfgCurrent->idx + 1);
        return;
    // Nobody is employed yet, so there is no current grade to read: score, condition and
    // attributes come from cfgNext.
    case Type::Empty:
        grade.show(false);
        if (cfgEmployeeItem.method == CfgEmployee::Item::Method::Awarded) {
            btnOK->node()->setActive(false);
            root->find("Method")->setActive(true);
            root->get<Text>("Method")->setText(text("Ui#Game2_Employee_Method1"));
            cost.root->setActive(false);
        } else {
            label->setText(text("Ui#Game2_Hire"));
            cost.refresh(state);
        }
        score->setText(state.cfgNext->scoreEmployee);
        refreshConditionStoreGrade(state.cfgNext->conditionStoreGrade);
        // Must follow refreshConditionStoreGrade, which shows the row again whenever the grade
        // asked for is above 0.
        if (cfgEmployeeItem.method == CfgEmployee::Item::Method::Awarded) setRowShown(conditionStoreGrade, false);
        attributeText->setText(green(text("Ui#Game2_Attribute") + getDescrString(state.cfgNext->roleAttribute)));
        return;
    }
}

void UiEmployeeDetail::refreshBase() const {
    const std::string& roleId = cfgEmployeeItem.roleId;
    setRoleIcon(root->get<Image>("RoleInfo/Icon"), roleId);
    root->get<Text>("RoleInfo/Name")->setText(RoleStringHelper::getName(roleId));
    root->get<Text>("RoleInfo/Description")->setText(RoleStringHelper::getDescr(roleId));
}

void UiEmployeeDetail::refreshConditionStoreGrade(int n) const {
    setRowShown(conditionStoreGrade, n > 0);
    if (n > 0) conditionStoreGrade->setText(n);
}

// Move speed is given in each case; work and rest need a work duration above 0, and the cooking
// bonus a scale above 1. A scale of 1.25 reads as 25 percent, while 1.125 gives 12.5 and is
// rounded to 12. The pieces are joined without a separator, so any spacing has to come from the
// strings themselves.
std::string UiEmployeeDetail::getDescrString(const CfgRoleGrade::Item::RoleAttribute& attribute) {
    std::string descr = Ox::StringTable::get("Ui#Game2_MoveSpeed", {{"MoveSpeed", attribute.moveSpeed}});
    if (attribute.workDuration > 0)
        descr += Ox::StringTable::get(
            "Ui#Game2_WorkRest", {{"WorkDuration", attribute.workDuration}, {"RestDuration", attribute.restDuration}});
    if (attribute.makeFoodTimeScale > 1) {
        // The default rounding of the floating-point environment sends halves to the even neighbour.
        const long percent = std::lrint((attribute.makeFoodTimeScale - 1) * 100);
        descr += Ox::StringTable::get("Ui#Game2_CookFaster", {{"Percent", percent}});
    }
    return descr;
}

// A refused click leaves both windows open under the dialog. Otherwise the windows go first and
// the change follows, then the store grade is updated, for a hire as for an upgrade.
void UiEmployeeDetail::onClick() {
    // Copied, like the upgrade flag, because destroyBoth takes down the node this component sits
    // on, and both values are used after that.
    const std::string roleId = cfgEmployeeItem.roleId;
    const bool upgrade = roleGradeState.type == Type::Upgradeable;
    Common::Tracking::ins().ev("Sim_Ui", "UiEmployeeDetail",
                               (upgrade ? "btnClick_UpgradeRole_Id_" : "btnClick_GetRole_Id_") + roleId);
    if (!check()) return;
    destroyBoth();
    if (upgrade)
        EmployeeUpgrade::exe(roleId);
    else
        EmployeeHire::exe(roleId);
    StoreGradeUpdater::update();
}

// Serves hires as well as upgrades and returns true when the change may go ahead. A refusal opens
// its dialog and returns false at once; the handlers added here run later, when the dialog's
// button is clicked.
bool UiEmployeeDetail::check() {
    switch (EmployeeUpgrade::refusal(cfgEmployeeItem.roleId)) {
    case Refusal::Money: refuse("MoneyNotEnough"); return false;
    case Refusal::Money2: {
        const Ref<Common::UiDialog> dialog = refuse("Money2NotEnough");
        // Holds a Ref instead of the bare pointer, since the detail may be gone by the time the
        // dialog is answered.
        dialog->btnOK->onClick.add([self = Ref<UiEmployeeDetail>(this)] {
            if (self) self->destroyBoth();
            const Ref<UiBubbleMatchThree> bubble = UiBubbleMatchThree::ins;
            // Without a bubble in the scene the click just closes the windows.
            if (!bubble) return;
            Look::exeWithDuration(bubble->home, LookSeconds);
            sequence()
                .wait(ShakeAfterSeconds)
                .call([bubble] {
                    // Tested again because the bubble may have disappeared during the wait.
                    if (bubble) AnimHelper::shake(bubble->root, 0);
                })
                .wait(EnterAfterSeconds)
                .call(UiBubbleMatchThree::onClick);
        });
        return false;
    }
    case Refusal::StoreGrade: {
        const Ref<Common::UiDialog> dialog = refuse("StoreGradeNotEnough");
        // The button leads to the store grade window, so its label is changed to say so.
        relabel(dialog->btnOK->node()->find("Text"), "Ui#Game2_Look");
        dialog->btnOK->onClick.add([self = Ref<UiEmployeeDetail>(this)] {
            if (self) self->destroyBoth();
            UiStoreGradeDetail::create();
        });
        return false;
    }
    // Any other value counts as permission, so a new kind of refusal needs a case of its own
    // above.
    default: return true;
    }
}

// The list may be absent, hence the test. The detail's own root goes last, and callers must not
// touch its members afterwards.
void UiEmployeeDetail::destroyBoth() const {
    if (UiEmployee::ins) UiEmployee::ins->root->destroy();
    root->destroy();
}

void UiEmployeeDetailCost::init(const NodeRef& trans) {
    root = trans->find("Cost");
    money = root->get<Text>("CostMoney/Val");
    money2 = root->get<Text>("CostMoney2/Val");
    Ox::firstButton(root->find("CostMoney2/Click"))->onClick.add([] {
        Ref<Common::UIDescription> info = Common::UIDescription::create();
        // Hung on the main interface's root, not on the cost row, so it is not bound to the row's
        // place in the tree.
        info->root->setParent(UiMain::ins().root, Keep::Local);
        info->text->setText(text("Ui#Game2_Money2Source"));
        info->root->setSize(Money2InfoSize);
        info->show();
    });
}

// Needs a next grade, so it must not be called at the top one. Each currency has its own row,
// shown for a price above 0: with costMoney 500 and costMoney2 0 just the first appears. The
// amount owned is read at this moment and does not follow later changes.
void UiEmployeeDetailCost::refresh(const RoleGradeState& roleGradeState) const {
    const CfgRoleGrade::Item& next = *roleGradeState.cfgNext;
    setRowShown(money, next.costMoney > 0);
    if (next.costMoney > 0) money->setText(next.costMoney);
    setRowShown(money2, next.costMoney2 > 0);
    if (next.costMoney2 > 0)
        money2->setText(Ox::StringTable::get("Ui#Game2_Money2Own",
                                             {{"Cost", next.costMoney2}, {"Own", Common::Account::ins().money2}}));
}

} // namespace GameSim
