// What staff say as they work, and the player's order to walk that every member of staff but the boss answers alike.
#pragma once

#include <span>
#include <string_view>

#include "GameSim/world/roles/Role.h"

namespace GameSim::StaffLines {

/// Says the string-table text of `key`.
void say(Role& role, std::string_view key, float seconds);
/// Says one of the keys, drawn evenly.
void sayOneOf(Role& role, std::span<const std::string_view> keys, float seconds);

/// The player's order to walk to the cell under `pos`, taken only while `free`: one of the acknowledging lines,
/// the walk, and `decide` a while after arriving. Otherwise the role says why not. False also for a point off the map,
/// which is neither walked to nor acknowledged.
bool employeeMoveTo(Role& role, Vec2 pos, bool free, bool resting, void (*decide)(Role&));

} // namespace GameSim::StaffLines
