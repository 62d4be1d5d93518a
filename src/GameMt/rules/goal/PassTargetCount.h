// Counts a collected piece against the level's goals, through the kinds that count for another goal.
#pragma once

#include <string>

namespace GameMt {

namespace PassTargetCount {
/// One piece of the kind is collected: its goal goes down by one, not below 0, and the goal panel shows it. A kind
/// that is no goal, nor counts for one, changes nothing.
void exe(const std::string& kindId);
} // namespace PassTargetCount

} // namespace GameMt
