/*
 * Goes through the unlock rules and adds each type whose dish, article and employee conditions all
 * hold to a list in memory. A type enters the list once, so repeated passes announce nothing
 * twice. A fresh unlock may show a tip, and its introduction is then queued unless the save says
 * it was played.
 */
#include "GameSim/management/customers/CustomerUnlock.h"

#include <algorithm>

#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlockNarrative.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTextTip.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/text/StringTable.h"

namespace GameSim::CustomerUnlock {
namespace {

constexpr float TipDelaySeconds = 1;
constexpr float TipStaySeconds = 1;
constexpr float TipFontSize = 28;
constexpr int TipAboveBottom = 200;

} // namespace

bool isUnlocked(const std::string& roleId) { return std::ranges::count(idsUnlocked, roleId) > 0; }

void exe(bool isShowTip) {
    for (const CfgCustomerUnlock::CfgItem& rule : CfgCustomerUnlock::data) {
        bool holds = testFood(rule.foodId) && testArticle(rule.articleId) && testEmployeeId(rule.employeeId);
        // The unlock comes after the test because it changes the list: a rule that fails must
        // leave its type locked. A type already listed answers false and skips both the tip and
        // the introduction.
        if (!holds || !unlock(rule.roleId)) continue;
        if (isShowTip) showTip(rule.roleId);
        CustomerUnlockNarrative::exeIfNoPlayed(rule.roleId);
    }
}

bool testFood(const std::string& foodId) { return foodId.empty() || Player::ins().food.contains(foodId); }

bool testArticle(const std::string& articleId) {
    const auto& built = Player::ins().build;
    // One built entry that owns the article is enough; with nothing built, only an empty condition
    // holds.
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
    // The id is copied into the callback, which runs after this call has returned.
    after(WorldNode::ins().root, TipDelaySeconds, [roleId] {
        UiTextTip tip = UiTextTip::create();
        tip.root->setParent(UiMain::ins().root, Keep::Local);
        tip.text->setText(
            Ox::StringTable::get("Ui#Game2_CustomerUnlocked", {{"RoleName", RoleStringHelper::getName(roleId)}}));
        tip.text->fontSize = TipFontSize;
        tip.setDockBottom(TipAboveBottom);
        tip.show(TipStaySeconds);
        Sound::customerUnlock();
    });
}

} // namespace GameSim::CustomerUnlock
