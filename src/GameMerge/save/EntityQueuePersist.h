// The stored form of the delivery queue: the bought items not yet on the board.
#pragma once

#include <deque>
#include <string>

namespace GameMerge::EntityQueuePersist {

inline constexpr const char* Key = "GameMerge_EntityQueue";

/// Stores the ids in queue order, each followed by ",".
void save(const std::deque<std::string>& queue);
/// Exactly the stored ids in their order; none when nothing is stored.
std::deque<std::string> load();

} // namespace GameMerge::EntityQueuePersist
