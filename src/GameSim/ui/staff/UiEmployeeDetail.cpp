/*
 * Fills a panel for one member of staff and handles its hire or upgrade button. The panel is
 * opened with a configured entry, from which init reads the role's grade state once; the attribute
 * text, the offer and the cost are all drawn from that stored state. A missing current grade means
 * not yet employed, and a missing next grade means the top is reached. A click tries the change
 * and then either closes the panel together with the staff list or explains the refusal, with a
 * way to the place that helps where there is one.
 */
#include "GameSim/ui/staff/UiEmployeeDetail.h"

#include <cmath>

#include "Common/account/Account.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/progress/Employees.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/ui/shop/UiStoreGradeDetail.h"
#include "GameSim/ui/staff/UiEmployee.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

namespace Strings = Ox::StringTable;

void showRoleInfo(const NodeRef& info, const std::string& roleId) {
    setIcon(info->get<Image>("Icon"), portraitOf(roleId));
    info->get<Text>("Name")->setText(RoleStringHelper::getName(roleId));
    info->get<Text>("Description")->setText(RoleStringHelper::getDescr(roleId));
}

Ref<UiEmployeeDetail> UiEmployeeDetail::create(const CfgEmployee::Item& entry) {
    trackUi("UiEmployeeDetail", "Show");
    return openPanel<UiEmployeeDetail>("EmployeeDetail", entry);
}

void UiEmployeeDetail::init(const CfgEmployee::Item& entry) {
    roleId = entry.roleId;
    // Read before anything is filled in, because attributeText, showOffer and showCost work from
    // this member.
    state = RoleGradeState::get(roleId);
    root->find("btnOK")->onClick([this] { onClick(); });
    root->find("Info2/Cost/CostMoney2/Click")->onClick([] {
        Notice::describe(Strings::get("Ui#Game2_Employee_Money2Source"));
    });

    showRoleInfo(root->find("RoleInfo"), roleId);
    UiFoodGrade::show(root->find("RoleInfo/Grade"), state);
    setKey(root->find("Info2/WorkContent/Val"), "WorkContent#" + CfgRole::data.at(roleId).text("AiType"));
    root->get<Text>("Info2/Attribute/Val")->setText(attributeText());

    // Concerns just those not yet employed. Someone who joined by another route has a current
    // grade, so the flag is false and upgrades are offered as usual.
    bool joinsAnotherWay = !state.cfgCurrent && entry.method != CfgEmployee::Item::Method::Hired;
    root->find("Method")->setActive(joinsAnotherWay);
    root->find("FlagGradeMax")->setActive(!state.cfgNext);
    showRow(root->find("Info2/ScoreEmployee"),
            state.cfgNext ? std::optional(state.cfgNext->scoreEmployee) : std::nullopt);
    // For sale means there is a next grade and it can be had by paying, whether as a hire or as an
    // upgrade.
    showOffer(state.cfgNext && !joinsAnotherWay);
}

std::string UiEmployeeDetail::getDescrString(const CfgRoleGrade::Item::RoleAttribute& attribute) {
    std::string text = Strings::get("Ui#Game2_Employee_MoveSpeed", {{"MoveSpeed", attribute.moveSpeed}});
    if (attribute.workDuration > 0) {
        text += Strings::get("Ui#Game2_Employee_Shift",
                             {{"WorkDuration", attribute.workDuration}, {"RestDuration", attribute.restDuration}});
    }
    // The scale is a factor: 1.5 becomes 50 percent, and 1 or less adds nothing.
    if (attribute.makeFoodTimeScale > 1)
        text += Strings::format("Ui#Game2_Employee_CookingSpeed", std::lrint((attribute.makeFoodTimeScale - 1) * 100));
    return text;
}

// With both grades it sets the present beside the next. With one it describes that one: the first
// grade of a newcomer, or the last of someone at the top. At least one must exist.
std::string UiEmployeeDetail::attributeText() const {
    auto describe = [](const CfgRoleGrade::Item* grade) { return getDescrString(grade->roleAttribute); };
    if (state.cfgCurrent && state.cfgNext)
        return Strings::format("Ui#Game2_Employee_AttributeUpgrade", describe(state.cfgCurrent),
                               describe(state.cfgNext));
    return Strings::format("Ui#Game2_Employee_Attribute", describe(state.cfgNext ? state.cfgNext : state.cfgCurrent));
}

void UiEmployeeDetail::showOffer(bool isForSale) const {
    root->find("btnOK")->setActive(isForSale);
    root->find("Info2/Cost")->setActive(isForSale);
    // The next grade is read only when there is an offer, as it may be null otherwise; 0 stands in
    // for no condition.
    showRow(root->find("Info2/ConditionStoreGrade"), ifPositive(isForSale ? state.cfgNext->conditionStoreGrade : 0));
    if (!isForSale) return;
    setKey(root->find("btnOK"), state.cfgCurrent ? "Ui#Game2_Upgrade" : "Ui#Game2_Employee_Hire");
    showCost(*state.cfgNext);
}

void UiEmployeeDetail::showCost(const CfgRoleGrade::Item& next) const {
    showRow(root->find("Info2/Cost/CostMoney"), ifPositive(next.costMoney));
    NodeRef money2 = root->find("Info2/Cost/CostMoney2");
    money2->setActive(next.costMoney2 > 0);
    money2->get<Text>("Val")->setText(
        Strings::format("Ui#Game2_Employee_CostAndOwned", next.costMoney2, Common::Account::ins().money2));
}

void UiEmployeeDetail::onClick() {
    trackUi("UiEmployeeDetail", fmt::format("btnClick_{}Role_Id_{}", state.cfgCurrent ? "Upgrade" : "Get", roleId));
    // The attempt and the check are one call: any result but None means the refusal is explained
    // and the panel stays open.
    if (Refusal refusal = EmployeeHelper::hireOrUpgrade(roleId); refusal != Refusal::None) return explain(refusal);
    closeWithList();
}

void UiEmployeeDetail::explain(Refusal refusal) {
    // Wraps a destination so that both panels close before it is opened. The Ref to this panel
    // travels with the action, which runs later, when the offer is accepted.
    auto leaveFor = [self = Ref(this)](const Action& elsewhere) {
        return [self, elsewhere] {
            self->closeWithList();
            elsewhere();
        };
    };
    if (refusal == Refusal::Money2) {
        Notice::offer(Strings::get("Money2NotEnough"), "Ui#Game2_Go", leaveFor(UiBubbleMatchThree::leadThere));
    } else if (refusal == Refusal::StoreGrade) {
        Notice::offer(Strings::get("StoreGradeNotEnough"), "Ui#Game2_View", leaveFor(UiStoreGradeDetail::create));
    } else {
        // Every refusal other than the two above ends here and is told as a lack of money.
        Notice::dialog("MoneyNotEnough");
    }
}

void UiEmployeeDetail::closeWithList() const {
    close();
    if (UiEmployee::ins) UiEmployee::ins->close();
}

} // namespace GameSim
