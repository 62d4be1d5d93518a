#include "Common/effects/Bezier.h"

namespace Common::Bezier {

Engine::Vec3 Bezier2(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * control + t * t * end;
}

std::vector<Engine::Vec3> Bezier2Path(Engine::Vec3 start, Engine::Vec3 control, Engine::Vec3 end, int count) {
    std::vector<Engine::Vec3> path;
    path.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        path.push_back(i == count ? end
                                  : Bezier2(start, control, end, static_cast<float>(i) / static_cast<float>(count)));
    return path;
}

} // namespace Common::Bezier
