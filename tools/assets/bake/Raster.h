// Finds the cells of a grid that a triangle covers.
#pragma once

#include <algorithm>

#include "assets/models/Outline.h"

namespace Assets {

/// Calls `visit(x, y, z)` for each cell of a `size` grid whose centre lies in the triangle.
/// Triangles that share an edge neither overlap nor leave a gap.
template <class Visit>
void rasterize(Vec3 a, Vec3 b, Vec3 c, Vec2i size, Visit visit) {
    const auto firstCell = [](float edge, int cells) {
        // Truncation rounds the negated value up, and is much quicker than `ceil`.
        return cells - int(glm::clamp(cells + 0.5f - edge, 0.0f, float(cells)));
    };
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    const int firstRow = firstCell(a.y, size.y), middleRow = firstCell(b.y, size.y), endRow = firstCell(c.y, size.y);
    if (firstRow == endRow) return;
    const Vec3 normal = glm::cross(b - a, c - a);
    if (std::abs(normal.z) < 1e-6f) return;

    const Vec2 slope = -Vec2(normal) / normal.z;
    for (int y = firstRow; y < endRow; ++y) {
        const auto crossing = [y](Vec3 from, Vec3 to) {
            return from.x + (to.x - from.x) * (y + 0.5f - from.y) / (to.y - from.y);
        };
        const float one = crossing(a, c), other = y < middleRow ? crossing(a, b) : crossing(b, c);
        const int end = firstCell(std::max(one, other), size.x);
        const float rowDepth = a.z + slope.y * (y + 0.5f - a.y);
        for (int x = firstCell(std::min(one, other), size.x); x < end; ++x)
            visit(x, y, rowDepth + slope.x * (x + 0.5f - a.x));
    }
}

} // namespace Assets
