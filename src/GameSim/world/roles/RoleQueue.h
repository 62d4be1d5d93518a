// The line of customers at the door. A place is not reserved: it is taken only on arrival, and the last place of the
// line is where a customer finds it full.
#pragma once

#include <vector>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

struct RoleQueueDataItem {
    enum class State { None, Reached };

    Ref<Vertex> vert;
    /// Who has arrived and stands here: set exactly when `Reached`.
    Ref<Role> role;
    State state = State::None;

    bool isFree() const { return state == State::None && !role; }
};

namespace RoleQueueData {
/// From the front of the line to its end.
std::vector<RoleQueueDataItem>& items();
} // namespace RoleQueueData

namespace RoleQueueInit {
/// Builds the line from the places that the scene marks, and starts taking customers from it.
void exe();
} // namespace RoleQueueInit

namespace RoleCmd_Queue {
/// Sends a customer to the first free place, or away when there is none.
void Inqueue(Role& role);
/// Turns the customer of a place towards the place ahead.
void roleOrien(const RoleQueueDataItem& item);
/// Sends again every customer still on the way to the line.
void changeOtherRoles();
} // namespace RoleCmd_Queue

namespace RoleQueueOpt {
constexpr float DequeueSeconds = 1;

/// The move-up that was started last.
Sequence& seq();
/// Tries a dequeue every second until the scene's tweens are killed.
void startAutoDequeue();
/// Sends the front-most customer in line to a free seat, when there is one, and closes up the line.
void dequeue();
/// The front-most place where somebody stands, or none.
RoleQueueDataItem* findDequeued();
/// Closes the gaps of the line front first, and walks everybody in it to their places.
void forward();
/// The front-most free place of the unbroken run of free places directly ahead of place `idx`, or none.
RoleQueueDataItem* findFree(std::vector<RoleQueueDataItem>& items, int idx);
} // namespace RoleQueueOpt

} // namespace GameSim
