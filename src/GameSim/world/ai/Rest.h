// The work and rest cycle that waiters, chefs and cleaners share, measured on the wall clock.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Rest {

/// Starts the work phase somewhere inside its length, so that staff hired together do not rest together.
void init(Role& role);
/// Starts the rest when the work phase is over, and says so.
bool check(Role& role);
/// Stops whatever the role was doing and sits it down to rest.
void exe(Role& role);
bool isRestCompleted(const Role& role);
/// Back to work.
void completeRest(Role& role);

} // namespace GameSim::Rest
