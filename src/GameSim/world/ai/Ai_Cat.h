// The cat: wanders between the hall and the kitchen, and idles a while wherever it ends up. It never rests.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Cat {

void update(Role& role);
void decide(Role& role);
void stop(Role& role);
void patrol(Role& role);
/// One of the five idle clips, the first as often as each other.
void rndIdleAnim(Role& role);
/// The player's order, taken in any state; false for a point off the map.
bool moveTo(Role& role, Vec3 pos);

} // namespace GameSim::Ai_Cat
