// Vectors, colours and rectangles. Space is left-handed: x right, y up, z away from the viewer. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;
inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};

inline Color rgba(int r, int g, int b, int a = 255) { return Color(r, g, b, a) / 255.0f; }

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The left and bottom edges are inside, the right and top ones outside.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Widths along the four sides, written "left,bottom,right,top" in content.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Scales, then turns about z, x and y in that order, then moves.
Mat4 compose(Vec3 position, Vec3 rotation, Vec3 scale);
/// The reverse of `compose`, for a matrix without shear.
void decompose(const Mat4& matrix, Vec3& position, Vec3& rotation, Vec3& scale);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

/// The same angle within [0, 360).
float wrapAngle(float degrees);
/// The turn from one angle to another by the shorter way, within (-180, 180].
float shortestTurn(float from, float to);

} // namespace Engine
