// Bubbles that hang over a role's head and go where it goes.
#pragma once

#include <tsl/ordered_map.h>

#include "GameSim/world/roles/Role.h"

namespace GameSim::UiFollowCtrl {

/// Each bubble and the role it follows. Adding and removing an entry starts and ends the following.
tsl::ordered_map<NodeRef, Ref<Role>>& data();
/// Puts every bubble over its role; an entry whose bubble or role is gone is dropped.
void update();
void clear();

} // namespace GameSim::UiFollowCtrl
