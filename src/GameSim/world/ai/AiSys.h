// The twice-a-second tick that sets every enabled AI of the restaurant to work.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::AiSys {

constexpr float TickSeconds = 0.5f;

/// Ticks once at once, then on the world root until its tweens are killed with the scene.
void startUpdate();
/// Drops the roles whose view has gone, and hands every other enabled one to its AI.
void update();
void handle(Role& role);

} // namespace GameSim::AiSys
