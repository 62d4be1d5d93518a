// The owner: patrols the hall, minds the till, and comes over to look at whatever is about to be built.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Boss {

void update(Role& role);
void decide(Role& role);
void stop(Role& role);
/// Visits `count` + 1 cells of the hall.
void patrol(Role& role, int count);
void stayCashierDesk(Role& role);
/// The player's order; returns whether it was accepted.
bool moveTo(Role& role, Vec2 pos);

/// Considers a building spot until the player cancels or confirms.
void actionReady(Role& role, Vec2 pos);
void actionCancel(Role& role);
void actionComplete(Role& role);

} // namespace GameSim::Ai_Boss
