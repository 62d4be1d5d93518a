#include "GameSim/world/roles/Orientation.h"

#include <cmath>

namespace GameSim::OrientationHelper {

namespace {
/// Below this a coordinate counts as zero, so that a step along an axis is not taken for a diagonal.
constexpr float AxisTolerance = 0.0001f;
constexpr float DegreesPerDirection = 45;
} // namespace

int calcOrientation(Vec2 v) {
    if (std::abs(v.y) < AxisTolerance) {
        if (v.x > 0) return Orien::Right;
        if (v.x < 0) return Orien::Left;
    }
    if (std::abs(v.x) < AxisTolerance) {
        if (v.y > 0) return Orien::Up;
        if (v.y < 0) return Orien::Down;
    }
    if (v.x > 0) {
        if (v.y > 0) return Orien::UpRight;
        if (v.y < 0) return Orien::DownRight;
    }
    if (v.x < 0) {
        if (v.y > 0) return Orien::UpLeft;
        if (v.y < 0) return Orien::DownLeft;
    }
    return Orien::None;
}

Vec3 getRotation(int orien) { return {0, static_cast<float>(orien) * DegreesPerDirection - DegreesPerDirection, 0}; }

Vec3 getRotation(Vec2 v) { return {0, 90 - glm::degrees(std::atan2(v.y, v.x)), 0}; }

} // namespace GameSim::OrientationHelper
