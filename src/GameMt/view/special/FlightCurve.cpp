#include "GameMt/view/special/FlightCurve.h"

#include "Common/effects/Bezier.h"

namespace GameMt::FlightCurve {

std::vector<Engine::Vec3> cubic(Engine::Vec3 start, Engine::Vec3 control1, Engine::Vec3 control2, Engine::Vec3 end,
                                int count) {
    std::vector<Engine::Vec3> points;
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // A cubic curve is the blend of the two quadratic ones over its first three and last three points.
        points.push_back(glm::mix(Common::Bezier::Bezier2(start, control1, control2, t),
                                  Common::Bezier::Bezier2(control1, control2, end, t), t));
    }
    return points;
}

float length(const std::vector<Engine::Vec3>& path) {
    float sum = 0;
    for (size_t i = 1; i < path.size(); ++i) sum += glm::distance(path[i - 1], path[i]);
    return sum;
}

} // namespace GameMt::FlightCurve
