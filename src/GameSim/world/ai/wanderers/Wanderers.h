// Two early wanderers that a role row may still pick by its AI kind: one leaves by the crowd's exit, the other walks
// to random cells of the map and says what it sees.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace Ai_1 {
void update(Role& role);
} // namespace Ai_1

namespace CtrlAi_1_ {
void update(Role& role);
/// The direction of a step, 0 for none.
int calcDir(Vec2 v);
} // namespace CtrlAi_1_

namespace WandererHelper {
/// A random cell of the whole map that no article covers, after a few tries; none on an empty map.
Vertex* rndCell();
} // namespace WandererHelper

} // namespace GameSim
