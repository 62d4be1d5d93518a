// The curves of every flight, sampled into waypoints for `moveAlong`. A path never holds its start.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace GameMt {
using namespace Engine;

namespace Bezier {
Vec3 Bezier2(Vec3 start, Vec3 control, Vec3 end, float t);
Vec3 Bezier3(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t);
/// The curve at t = 1 / count, 2 / count ... 1.
std::vector<Vec3> Bezier2Path(Vec3 start, Vec3 control, Vec3 end, int count);
std::vector<Vec3> Bezier3Path(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, int count);
} // namespace Bezier

namespace BezierHelper {
/// From the first point to the last.
float getPathLen(const std::vector<Vec3>& path);
} // namespace BezierHelper

} // namespace GameMt
