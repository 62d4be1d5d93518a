/*
 * Maps a collected kind to its goal and lowers the count that the judge later reads; it does not
 * judge itself.
 */
#include "GameMt/rules/goal/PassTargetCount.h"

#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/UiMain.h"

namespace GameMt {

void PassTargetCount::exe(const std::string& kindId) {
    // One step only: the redirected id is not looked up again.
    const auto& redirect = PassTargetRule::ins().redirect;
    const auto redirected = redirect.find(kindId);
    const std::string& goalId = redirected == redirect.end() ? kindId : redirected->second;
    auto& goals = PlayerMgr::ins().local.passTarget.collection;
    auto goal = goals.find(goalId);
    if (goal == goals.end()) return;
    // This map's iterator exposes its pair as const; `value()` gives write access.
    if (goal.value() > 0) --goal.value();
    if (Ui::UiGoal* panel = Ui::UiMain::ins().goal) panel->refresh();
}

} // namespace GameMt
