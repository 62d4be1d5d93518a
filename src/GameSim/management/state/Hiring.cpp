#include "GameSim/management/state/Hiring.h"

#include "Common/account/Account.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/roles/RoleMgr.h"

namespace GameSim {

void EmployeeHelper::appear(const std::string& roleId) {
    Player& player = Player::ins();
    if (!player.employee.contains(roleId)) {
        player.employee[roleId] = 0;
        PlayerPersist::save();
    }
    // Someone already at work is not placed a second time.
    if (!RoleMgr::ins().findById(roleId)) Recovery::employee(roleId, 0);
}

bool EmployeeConditionTest::test(const RoleGradeState& gradeState) {
    const CfgRoleGrade::Item* next = gradeState.cfgNext;
    if (!next) return false;
    const Common::Account& account = Common::Account::ins();
    return account.money >= next->costMoney && account.money2 >= next->costMoney2 &&
           StoreGradeCalc::grade >= next->conditionStoreGrade;
}

} // namespace GameSim
