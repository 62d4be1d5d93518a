// The curves of every flight, sampled into waypoints for `moveAlong`. A path never holds its start.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace Common::Bezier {

/// The quadratic curve at `t` from 0 to 1.
Engine::Vec3 Bezier2(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, float t);
/// The curve at t = 1 / count, 2 / count ... 1; empty for a count of 0 or less.
std::vector<Engine::Vec3> Bezier2Path(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, int count);
/// The cubic curve at `t` from 0 to 1.
Engine::Vec3 Bezier3(Engine::Vec3 start, Engine::Vec3 control1, Engine::Vec3 control2, Engine::Vec3 end, float t);
std::vector<Engine::Vec3> Bezier3Path(Engine::Vec3 start, Engine::Vec3 control1, Engine::Vec3 control2,
                                      Engine::Vec3 end, int count);

} // namespace Common::Bezier

namespace Common::BezierHelper {
/// The length of the polyline through the points, so that a speed gives a duration. The way from the moving node to
/// the first point is not part of it.
float getPathLen(const std::vector<Engine::Vec3>& path);
} // namespace Common::BezierHelper
