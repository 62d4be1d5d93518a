// The line at the door. Places are not reserved: one is taken only on arrival, and the last is never taken.
#pragma once

#include <vector>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

struct RoleQueueDataItem {
    Ref<Vertex> vert;
    /// Who has arrived and stands here.
    Ref<Role> role;
};

namespace RoleQueueData {
/// From the front of the line to its end.
inline std::vector<RoleQueueDataItem> items;
} // namespace RoleQueueData

namespace RoleQueueInit {
/// Builds the line from the scene and starts seating it.
void exe();
} // namespace RoleQueueInit

namespace RoleCmd_Queue {
/// Sends a customer to the first free place, or away when the line is full.
void Inqueue(Role& role);
} // namespace RoleCmd_Queue

namespace RoleQueueOpt {
/// Leads the first in line to a free seat, if there are both.
void dequeue();
} // namespace RoleQueueOpt

} // namespace GameSim
