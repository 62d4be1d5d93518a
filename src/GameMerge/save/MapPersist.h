// The board file "user/merge_map.xml": every item with its cell, its web and its emitter's clocks.
#pragma once

#include <string>

namespace GameMerge {

namespace MapPersist {
std::string path();
/// Writes the whole board, replacing the file.
void save();
/// Restores the saved board onto an empty one. False when there is no readable file; an unreadable one is set
/// aside. An entry that cannot be restored is logged and skipped, and the rest of the board still comes back.
bool load();
} // namespace MapPersist

namespace MapStateInitial {
inline constexpr const char* Path = "config/game_merge/level_initial.xml";
/// Lays out the first board. Nothing is saved until the board first changes.
void exe();
} // namespace MapStateInitial

} // namespace GameMerge
