// The eight directions on screen, numbered clockwise from up, as tables and stories write them.
#pragma once

#include "Engine/core/Math.h"

namespace GameSim {

using namespace Engine;

namespace Orien {
enum : int { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
}

namespace OrientationHelper {
int calcOrientation(Vec2 v);
/// The rotation of a model that faces that way.
Vec3 getRotation(int orien);
Vec3 getRotation(Vec2 v);
} // namespace OrientationHelper

} // namespace GameSim
