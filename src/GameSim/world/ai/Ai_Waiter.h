// The waiter: takes orders first, then carries dishes, then collects payments, and strolls the hall when there is
// none of those.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Waiter {

/// `DoNothing` is busy at a table or a counter.
enum class State { Init, DoNothing, NotBusy, HandleCall, HandleTakeFood, HandleBringFood, HandlePayCall, Rest };

void update(Role& waiter);
/// Takes the first job there is, or strolls.
void decide(Role& waiter);
bool decideWork(Role& waiter);
/// The player's order, taken only while strolling.
bool moveTo(Role& role, Vec2 pos);
void setState(Role& waiter, State state);
State state(const Role& waiter);

} // namespace GameSim::Ai_Waiter
