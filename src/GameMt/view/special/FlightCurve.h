// The measures of a curved flight: the cubic curve of an arched flight, and a path's length, from which a speed
// gives a duration.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace GameMt::FlightCurve {

/// The cubic curve at t = 1 / count, 2 / count ... 1; a path never holds its start.
std::vector<Engine::Vec3> cubic(Engine::Vec3 start, Engine::Vec3 control1, Engine::Vec3 control2, Engine::Vec3 end,
                                int count);
/// The polyline through the points; the way from the moving node to the first point is not part of it.
float length(const std::vector<Engine::Vec3>& path);

} // namespace GameMt::FlightCurve
