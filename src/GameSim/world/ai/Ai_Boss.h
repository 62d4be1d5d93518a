// The owner: patrols the hall, minds the till, and comes over to look at whatever is about to be built.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Only `Init` and `None` (running) are ever set: the boss's activities chain themselves.
enum class Ai_Boss_State { Init, None, Idle, walk, Checkstand };

} // namespace GameSim

namespace GameSim::Ai_Boss {

using State = Ai_Boss_State;

void update(Role& role);
/// Drops whatever the boss was doing and picks a patrol or the till.
void decide(Role& role);
void stop(Role& role);
/// Visits `count` + 1 cells of the hall.
void patrol(Role& role, int count);
void stayCashierDesk(Role& role);
/// The player's order, taken in any activity; false for a point off the map, which changes nothing.
bool moveTo(Role& role, Vec2 pos);

/// Considers a building spot until the player cancels or confirms, or another order comes.
void actionReady(Role& role, Vec3 pos);
void actionCancel(Role& role);
void actionComplete(Role& role);

} // namespace GameSim::Ai_Boss
