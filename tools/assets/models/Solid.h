// Triangle surfaces, and the three ways to make one: turning a profile, raising a plan and sweeping a ball.
#pragma once

#include <array>
#include <limits>

#include "assets/models/Outline.h"

namespace Assets {

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    std::array<Vec3, 8> corners() const;
    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) / 2.0f; }
};

struct Solid {
    std::vector<SurfacePoint> points;
    /// cross(b - a, c - a) points outward.
    std::vector<Triangle> triangles;

    Bounds bounds() const;
    Solid transformed(const Mat4& matrix) const;
    /// Every triangle flat, with points of its own.
    Solid faceted() const;
    void append(const Solid& other);
};

/// Turns (radius, height) points about y over `arc`, in degrees from +z toward +x. The ends of a part turn are closed.
Solid turnProfile(const std::vector<OutlinePoint>& profile, int segments, Vec2 arc);
/// Raises an (x, z) polygon from y = 0, with every outer edge rounded in `steps`.
Solid raisePlan(Outline plan, float height, float radius, int steps);
/// The trace of a ball whose radius goes from `radii.x` to `radii.y` along the path.
Solid sweepBall(const std::vector<Vec3>& path, Vec2 radii, int segments);

} // namespace Assets
