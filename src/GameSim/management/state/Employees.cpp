/*
 * Sells a staff member's first or next grade. Both entry points look at the role's grade state to
 * see whether the request fits, ask for the first unmet condition, and only then take coins and
 * gems. An upgrade records the grade, saves it and updates the role in the world, while a hire
 * leaves the recording to EmployeeHelper::appear.
 */
#include "GameSim/management/state/Employees.h"

#include "Common/account/Account.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Hiring.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleGradePresentation.h"
#include "GameSim/world/roles/RoleMgr.h"

namespace GameSim::EmployeeUpgrade {

Refusal refusal(const std::string& roleId) {
    const RoleGradeState state = RoleGradeState::get(roleId);
    // At the last grade nothing is left to refuse, so None does not mean that a purchase is
    // possible. That is why exe tests the type first.
    if (!state.cfgNext) return Refusal::None;
    const auto& account = Common::Account::ins();
    if (account.money < state.cfgNext->costMoney) return Refusal::Money;
    if (account.money2 < state.cfgNext->costMoney2) return Refusal::Money2;
    if (StoreGradeCalc::grade < state.cfgNext->conditionStoreGrade) return Refusal::StoreGrade;
    return Refusal::None;
}

Refusal exe(const std::string& roleId) {
    const RoleGradeState state = RoleGradeState::get(roleId);
    if (state.type != RoleGradeState::Type::Upgradeable) return Refusal::None;
    if (const Refusal refused = refusal(roleId); refused != Refusal::None) return refused;
    // Both prices were checked before either is taken, so a lack of gems does not cost the player
    // the coins.
    NumericalHelper::moneySub(state.cfgNext->costMoney);
    NumericalHelper::money2Sub(state.cfgNext->costMoney2);
    const int grade = state.cfgNext->idx;
    Player::ins().employee[roleId] = grade;
    PlayerPersist::save();
    // A role that does not stand in the world just has its grade saved.
    if (const Ref<Role> role = RoleMgr::ins().findById(roleId)) {
        RoleGradeSet::set(*role, grade);
        RoleGradePresentation::exe(*role);
        role->data.ai.enabled = true;
    }
    return Refusal::None;
}

} // namespace GameSim::EmployeeUpgrade

namespace GameSim::EmployeeHire {

Refusal exe(const std::string& roleId) {
    const RoleGradeState state = RoleGradeState::get(roleId);
    if (state.type != RoleGradeState::Type::Empty) return Refusal::None;
    if (const Refusal refused = EmployeeUpgrade::refusal(roleId); refused != Refusal::None) return refused;
    NumericalHelper::moneySub(state.cfgNext->costMoney);
    NumericalHelper::money2Sub(state.cfgNext->costMoney2);
    EmployeeHelper::appear(roleId);
    // The payments ran this check too, but before the role was recorded as hired; this run counts
    // the newcomer.
    CustomerUnlock::exe(true);
    return Refusal::None;
}

} // namespace GameSim::EmployeeHire
