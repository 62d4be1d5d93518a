#include "GameSim/management/customers/CustomerUnlock.h"

#include <algorithm>

#include "Common/ui/UiTextTip.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/text/StringTable.h"

namespace GameSim::CustomerUnlock {

bool isUnlocked(const std::string& roleId) { return std::ranges::count(idsUnlocked, roleId) > 0; }

void exe(bool isShowTip) {
    for (const CfgCustomerUnlock::CfgItem& rule : CfgCustomerUnlock::data) {
        bool holds = testFood(rule.foodId) && testArticle(rule.articleId) && testEmployeeId(rule.employeeId);
        if (!holds || !unlock(rule.roleId)) continue;
        if (isShowTip) showTip(rule.roleId);
        CustomerUnlockNarrative::exeIfNoPlayed(rule.roleId);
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

void showTip(const std::string& roleId) {
    constexpr float DelaySeconds = 1, FontSize = 28;
    constexpr int AboveBottom = 200;
    after(WorldNode::ins().root, DelaySeconds, [roleId] {
        std::string news =
            Ox::StringTable::get("Ui#Game2_CustomerUnlock", {{"RoleName", RoleStringHelper::getName(roleId)}});
        auto toast = UiTextTip::createAndShow(UiMain::ins->root, news, Notice::ShortSeconds);
        toast->text->fontSize = FontSize;
        toast->setDockBottom(AboveBottom);
        Sound::customerUnlock();
    });
}

} // namespace GameSim::CustomerUnlock
