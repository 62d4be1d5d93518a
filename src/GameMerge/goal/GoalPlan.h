// Which goals the board is played for now: the first three open ones, in table order.
#pragma once

#include <vector>

#include "GameMerge/config/CfgGoal.h"

namespace GameMerge::GoalPlan {

inline constexpr int Shown = 3;

/// Goals of the table not yet completed, at most `Shown`.
std::vector<const CfgGoal::Item*> exe();

} // namespace GameMerge::GoalPlan
