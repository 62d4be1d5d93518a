/*
 * Works on flat outlines: removes repeated points, rounds corners, finds normals and cuts polygons
 * into triangles by clipping ears. Normals and ears both take the outline to run counterclockwise
 * with y up, and the sign of the area tells which way it runs. Neighbouring points must differ
 * before normals are taken, since an edge without length has no direction; rounding therefore ends
 * by removing repeats.
 */
#include "assets/models/Outline.h"

#include <algorithm>
#include <numeric>

namespace Assets {
namespace {

bool coincide(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; }

// An ear turns left and has no other corner inside it or on its edges.
bool isEar(const Outline& polygon, const std::vector<uint32_t>& corners, Triangle candidate) {
    const Vec2 a = polygon[candidate.x], b = polygon[candidate.y], c = polygon[candidate.z];
    return cross(b - a, c - b) > 0 && std::ranges::none_of(corners, [&](uint32_t corner) {
               const Vec2 p = polygon[corner];
               // Compares places, not indices, so another corner at the same spot as one of the
               // three does not block the ear.
               const bool isOwn = p == a || p == b || p == c;
               return !isOwn && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
           });
}

} // namespace

// An edge from (0, 0) to (1, 0) gives (0, -1), away from a polygon that lies above it.
Vec2 outwardNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// Takes normals of length 1. A turn of 90 degrees gives 0, below the limit of about 0.77, and is a
// crease; one of 30 gives 0.87 and is smooth.
bool isCrease(Vec2 normal, Vec2 nextNormal) {
    constexpr float SmoothDegrees = 40;
    return glm::dot(normal, nextNormal) < unitAt(SmoothDegrees).x;
}

// A unit square gives 1 counterclockwise and -1 clockwise.
float signedArea(const Outline& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

Outline withoutRepeats(Outline points, bool closed) {
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    // The edge back to the start is implied, so a last point that repeats the first would give it
    // no length.
    if (closed && points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
    return points;
}

// Keeps both ends of an open line. It needs at least one point, and `steps` of 1 or more.
Outline roundCorners(const Outline& line, float radius, int steps) {
    Outline rounded{line.front()};
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        const Vec2 corner = line[i];
        // A cut goes no further than the middle of its edge, so neighbouring corners cannot
        // overlap: a radius of 3 on an edge of length 4 cuts at 2.
        const auto cutToward = [&](Vec2 other) {
            return glm::mix(corner, other, glm::min(radius / glm::distance(corner, other), 0.5f));
        };
        const Vec2 from = cutToward(line[i - 1]), to = cutToward(line[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            // A quadratic Bézier curve that leaves `from` at t = 0, is drawn toward the corner and
            // reaches `to` at t = 1.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    rounded.push_back(line.back());
    // Repeats arise where two cuts meet in the middle of an edge, or when the radius is 0.
    return withoutRepeats(rounded, false);
}

// Needs two points or more. A crease yields its point twice, once with the normal of each edge,
// while a smooth corner yields one point with a shared normal.
std::vector<OutlinePoint> withNormals(const Outline& line) {
    std::vector<OutlinePoint> points{{line[0], outwardNormal(line[0], line[1])}};
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 before = outwardNormal(line[i - 1], line[i]);
        points.push_back({line[i], before});
        if (i + 1 == line.size()) break;
        if (const Vec2 after = outwardNormal(line[i], line[i + 1]); isCrease(before, after))
            points.push_back({line[i], after});
        else // The chord favours the longer edge, which keeps a flat face flat beside its bevel.
            points.back().normal = outwardNormal(line[i - 1], line[i + 1]);
    }
    return points;
}

std::vector<Triangle> triangulate(const Outline& polygon) {
    std::vector<uint32_t> corners(polygon.size());
    std::iota(corners.begin(), corners.end(), 0);
    std::vector<Triangle> triangles;
    // Starts over after each ear, so it ends when fewer than three corners remain or a full round
    // finds no ear. A square gives two triangles, but none if it runs clockwise.
    for (size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        const size_t count = corners.size();
        const Triangle candidate(corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]);
        if (isEar(polygon, corners, candidate)) {
            triangles.push_back(candidate);
            corners.erase(corners.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

} // namespace Assets
