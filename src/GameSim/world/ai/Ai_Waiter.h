// The waiter: takes orders first, then carries dishes, then collects payments, and strolls when there is none of those.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Waiter {

enum class State { Init, DoNothing, NotBusy, HandleCall, HandleTakeFood, HandleBringFood, HandlePayCall, Rest };

void update(Role& waiter);
void decide(Role& waiter);
/// The player's order; returns whether it was accepted.
bool moveTo(Role& waiter, Vec2 pos);

} // namespace GameSim::Ai_Waiter
