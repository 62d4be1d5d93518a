/*
 * Walks the goal table and returns pointers into it; with goals 1 to 5, of which 1 and 3 are
 * completed, it gives 2, 4 and 5.
 */
#include "GameMerge/goal/GoalPlan.h"

#include "GameMerge/save/Player.h"

namespace GameMerge {

std::vector<const CfgGoal::Item*> GoalPlan::exe() {
    std::vector<const CfgGoal::Item*> planned;
    for (const CfgGoal::Item& goal : CfgGoal::data) {
        if (Player::ins().goalCompleted.contains(goal.id)) continue;
        planned.push_back(&goal);
        if (static_cast<int>(planned.size()) == Shown) break;
    }
    return planned;
}

} // namespace GameMerge
