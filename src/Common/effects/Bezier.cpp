/*
 * Evaluates quadratic and cubic curves and samples them into waypoints, both through one helper
 * that differs only in the curve passed in. A separate function measures such a path.
 */
#include "Common/effects/Bezier.h"

namespace Common::Bezier {

namespace {

template <class Curve>
std::vector<Engine::Vec3> sample(int count, Curve curve) {
    std::vector<Engine::Vec3> path;
    if (count <= 0) return path;
    path.reserve(static_cast<size_t>(count));
    // A count of 5 gives t = 0.2, 0.4, 0.6, 0.8 and 1; the last is exactly 1, so the path finishes
    // on the end point.
    for (int i = 1; i <= count; ++i) path.push_back(curve(static_cast<float>(i) / static_cast<float>(count)));
    return path;
}

} // namespace

Engine::Vec3 Bezier2(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, float t) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * start + 2 * u * t * control + t * t * end;
}

std::vector<Engine::Vec3> Bezier2Path(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, int count) {
    return sample(count, [&](float t) { return Bezier2(start, control, end, t); });
}

Engine::Vec3 Bezier3(Engine::Vec3 start, Engine::Vec3 control1, Engine::Vec3 control2, Engine::Vec3 end, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * start + 3 * t * u * u * control1 + 3 * t * t * u * control2 + t * t * t * end;
}

std::vector<Engine::Vec3> Bezier3Path(Engine::Vec3 start, Engine::Vec3 control1, Engine::Vec3 control2,
                                      Engine::Vec3 end, int count) {
    return sample(count, [&](float t) { return Bezier3(start, control1, control2, end, t); });
}

} // namespace Common::Bezier

namespace Common::BezierHelper {

float getPathLen(const std::vector<Engine::Vec3>& path) {
    float length = 0;
    // Starts at the second point, so an empty path or a single point has length 0.
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i], path[i - 1]);
    return length;
}

} // namespace Common::BezierHelper
