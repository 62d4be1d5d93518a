// The eight directions on screen, numbered clockwise from up, as tables, saves and stories write them.
#pragma once

#include "Engine/core/Math.h"

namespace GameSim {

using namespace Engine;

namespace Orien {
enum : int { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
}

namespace OrientationHelper {
/// The direction of a screen vector, by x and y alone; `None` for a zero vector.
int calcOrientation(Vec2 v);
/// The local rotation of a model facing that way.
Vec3 getRotation(int orien);
/// The heading of `v`, clockwise from screen-up, as a local rotation of a model.
Vec3 getRotation(Vec2 v);
} // namespace OrientationHelper

} // namespace GameSim
