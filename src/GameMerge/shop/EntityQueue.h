// The delivery queue: bought items wait here, and each tap of the delivery button flies the next onto the board.
#pragma once

#include <deque>
#include <string>

namespace GameMerge::EntityQueue {

/// First in, first out. It lives for the process and is stored at every change.
inline std::deque<std::string> data;

/// Restores the stored queue and shows its head.
void init();
void updateUi();
void enqueue(const std::string& idEntity);
/// The head flies onto the empty cell nearest the button; on a full board a toast says so and it stays.
void dequeue();
bool canDequeue();
void entityFlyToMap(const std::string& id);

} // namespace GameMerge::EntityQueue
