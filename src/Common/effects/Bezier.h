// The curves of every flight, sampled into waypoints for `moveAlong`. A path never holds its start.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace Common::Bezier {

/// The quadratic curve at `t` from 0 to 1.
Engine::Vec3 Bezier2(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, float t);
/// The curve at t = 1 / count, 2 / count ... 1.
std::vector<Engine::Vec3> Bezier2Path(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, int count);

} // namespace Common::Bezier
