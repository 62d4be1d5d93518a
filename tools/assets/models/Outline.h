// Flat outlines and curves: what solids are turned, raised or swept from.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace Assets {

using namespace Engine;

using Triangle = glm::uvec3;
using Outline = std::vector<Vec2>;

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec2 unitAt(float degrees) { return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))}; }
/// Of an edge of a counter-clockwise outline.
Vec2 outwardNormal(Vec2 from, Vec2 to);
/// Whether edges with these normals meet in a visible corner, as opposed to being steps of one curve.
bool isCrease(Vec2 normal, Vec2 nextNormal);

/// Positive when counter-clockwise.
float signedArea(const Outline& polygon);
Outline withoutRepeats(Outline points, bool closed);
/// Cuts every inner corner of an open line by a curve of `steps` edges.
Outline roundCorners(const Outline& line, float radius, int steps);
/// A crease comes out as two points with one position.
std::vector<OutlinePoint> withNormals(const Outline& line);
/// `polygon` is counter-clockwise, and may be concave.
std::vector<Triangle> triangulate(const Outline& polygon);

/// A smooth curve through the points, with `steps` edges from each to the next.
template <class Point>
std::vector<Point> splineThrough(const std::vector<Point>& points, int steps, bool closed) {
    const int count = std::ssize(points);
    const auto at = [&](int i) { return points[closed ? (i + count) % count : glm::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = at(i), to = at(i + 1), leaving = (to - at(i - 1)) / 2.0f,
                    arriving = (at(i + 2) - from) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps, rest = 1 - t;
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

} // namespace Assets
