#include "GameSim/management/state/Hiring.h"

#include "Common/account/Account.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"

namespace GameSim {
namespace {

constexpr std::string_view ArrivalStoryPrefix = "Get_";

} // namespace

void EmployeeHelper::appear(const std::string& roleId) {
    Player& player = Player::ins();
    if (!player.employee.contains(roleId)) {
        player.employee[roleId] = 0;
        PlayerPersist::save();
        Sound::staffArrive();
    }
    // The newcomer's arrival story walks them in; when it is over they start work, and the boss, whom it moved,
    // goes back to his own round.
    const bool told = NarrateExe::exe(std::string(ArrivalStoryPrefix) + roleId, [roleId] {
        RoleMgr& roles = RoleMgr::ins();
        if (const Ref<Role> role = roles.findById(roleId)) {
            RoleGradeSet::set(*role, Player::ins().employee[roleId]);
            role->data.ai.enabled = true;
        }
        if (roles.boss) Ai_Boss::decide(*roles.boss);
    });
    // Someone already at work is not placed a second time.
    if (!told && !RoleMgr::ins().findById(roleId)) Recovery::employee(roleId, 0);
}

bool EmployeeConditionTest::test(const RoleGradeState& gradeState) {
    const CfgRoleGrade::Item* next = gradeState.cfgNext;
    if (!next) return false;
    const Common::Account& account = Common::Account::ins();
    return account.money >= next->costMoney && account.money2 >= next->costMoney2 &&
           StoreGradeCalc::grade >= next->conditionStoreGrade;
}

} // namespace GameSim
