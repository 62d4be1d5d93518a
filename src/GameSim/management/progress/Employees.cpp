/*
 * Hires and upgrades staff, keeping each role's grade in `Player::ins().employee`. `hireOrUpgrade`
 * checks the cost and store grade, pays, then either brings in a new role through `appear` or
 * raises a present one through `promote`. The store grade is worked out again last, since it
 * counts the staff's grades.
 */
#include "GameSim/management/progress/Employees.h"

#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/progress/FuncEnabledCheck.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/presentation/Shows.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"

namespace GameSim {
namespace {

void promote(const std::string& roleId, int grade) {
    Player::ins().employee[roleId] = grade;
    PlayerPersist::save();
    // Someone who was hired a moment ago may not have come in yet.
    Ref<Role> role = RoleMgr::ins().findById(roleId);
    // The new grade is already saved by now, so a role that is not in the scene loses only the
    // immediate change of looks.
    if (!role) return;
    RoleGradeSet::set(*role, grade);
    RoleGradePresentation::exe(*role);
    role->data.ai.enabled = true;
}

} // namespace

bool EmployeeConditionTest::canHire(const CfgEmployee::Item& entry) {
    if (entry.roleId.empty() || entry.method != CfgEmployee::Item::Method::Hired) return false;
    RoleGradeState state = RoleGradeState::get(entry.roleId);
    // The type is tested first, so the costs are looked at only for a role not yet hired.
    return state.type == RoleGradeState::Type::Empty && test(state);
}

Refusal EmployeeConditionTest::refusal(const RoleGradeState& gradeState) {
    const CfgRoleGrade::Item& next = *gradeState.cfgNext;
    return refusalOf(next.costMoney, next.costMoney2, next.conditionStoreGrade);
}

bool EmployeeConditionTest::test(const RoleGradeState& gradeState) { return refusal(gradeState) == Refusal::None; }

Refusal EmployeeHelper::hireOrUpgrade(const std::string& roleId) {
    RoleGradeState state = RoleGradeState::get(roleId);
    // This check comes before both payments, whose results are not looked at. It reads `cfgNext`
    // unchecked, so the role must have a next grade.
    if (Refusal refusal = EmployeeConditionTest::refusal(state); refusal != Refusal::None) return refusal;

    NumericalHelper::moneySub(state.cfgNext->costMoney);
    NumericalHelper::money2Sub(state.cfgNext->costMoney2);
    if (state.type == RoleGradeState::Type::Empty) {
        appear(roleId);
        CustomerUnlock::exe(true);
    } else {
        promote(roleId, state.cfgNext->idx);
    }
    StoreGradeUpdater::update();
    return Refusal::None;
}

void EmployeeHelper::appear(const std::string& roleId) {
    // `emplace` never overwrites: a role already at grade 2 keeps it, and nothing is saved. Only a
    // new entry starts at grade 0.
    if (Player::ins().employee.emplace(roleId, 0).second) PlayerPersist::save();
    if (RoleMgr::ins().findById(roleId)) return;
    Recovery::employee(roleId, 0);
}

} // namespace GameSim
