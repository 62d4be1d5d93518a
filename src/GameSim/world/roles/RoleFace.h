// How a role feels, shown for a moment in a bubble over its head.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim {

enum class FaceType { Smile, Angry, CannotHelpBut, Consider };

namespace RoleFace {
/// Each call has a bubble of its own, so two faces in a row overlap until each has closed.
void exe(Role& role, FaceType faceType, float duration);
/// Forgets the idle bubbles, which go with the scene.
void clear();
} // namespace RoleFace

} // namespace GameSim
