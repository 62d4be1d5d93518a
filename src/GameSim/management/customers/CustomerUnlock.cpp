#include "GameSim/management/customers/CustomerUnlock.h"

#include <algorithm>

#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"

namespace GameSim::CustomerUnlock {

bool isUnlocked(const std::string& roleId) { return std::ranges::count(idsUnlocked, roleId) > 0; }

void exe([[maybe_unused]] bool isShowTip) {
    for (const CfgCustomerUnlock::CfgItem& rule : CfgCustomerUnlock::data) {
        bool holds = testFood(rule.foodId) && testArticle(rule.articleId) && testEmployeeId(rule.employeeId);
        if (!holds || !unlock(rule.roleId)) continue;
    }
}

bool testFood(const std::string& foodId) { return foodId.empty() || Player::ins().food.contains(foodId); }

bool testArticle(const std::string& articleId) {
    const auto& built = Player::ins().build;
    return articleId.empty() || std::any_of(built.begin(), built.end(), [&](const auto& entry) {
               return BuildGradeState::ownsArticle(entry.first, articleId);
           });
}

bool testEmployeeId(const std::string& employeeId) {
    return employeeId.empty() || Player::ins().employee.contains(employeeId);
}

bool unlock(const std::string& roleId) {
    if (isUnlocked(roleId)) return false;
    idsUnlocked.push_back(roleId);
    return true;
}

} // namespace GameSim::CustomerUnlock
