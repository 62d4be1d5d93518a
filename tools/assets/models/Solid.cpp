/*
 * Builds triangle surfaces and edits them. The three makers each describe their surface as a grid
 * of points for `sheet`, which joins neighbours through `addTriangle`; flat ends come from `cap`
 * and are appended with points of their own, so that the edge stays crisp. Winding is taken from
 * the points' normals, so a maker must get its normals right but need not care which way its rows
 * and columns run.
 */
#include "assets/models/Solid.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Assets {
namespace {

Vec3 areaVector(const Solid& solid, Triangle t) {
    const Vec3 a = solid.points[t.x].position;
    return glm::cross(solid.points[t.y].position - a, solid.points[t.z].position - a);
}

/// Winds it the way its normals face, and drops it when it has collapsed, as those at a pole do.
void addTriangle(Solid& solid, Triangle t) {
    const Vec3 a = solid.points[t.x].position, b = solid.points[t.y].position, c = solid.points[t.z].position;
    // Compares lengths in the units the solid is built in, before any later scaling. The points
    // stay in the solid even when their triangle goes.
    if (std::min({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)}) < 1e-4f) return;
    const Vec3 normal = solid.points[t.x].normal + solid.points[t.y].normal + solid.points[t.z].normal;
    if (glm::dot(areaVector(solid, t), normal) < 0) std::swap(t.y, t.z);
    solid.triangles.push_back(t);
}

/// A sheet through `pointAt(row, column)`; a closed one joins its last column to its first.
template <class PointAt>
Solid sheet(uint32_t rows, uint32_t columns, bool closed, PointAt pointAt) {
    Solid solid;
    for (uint32_t row = 0; row < rows; ++row)
        for (uint32_t column = 0; column < columns; ++column) solid.points.push_back(pointAt(row, column));
    for (uint32_t row = 0; row + 1 < rows; ++row)
        for (uint32_t column = 0; column < (closed ? columns : columns - 1); ++column) {
            // Points are stored row by row. With 4 columns, the last one of row 1 is point 7 and
            // its neighbour wraps to point 4; an open sheet stops one column earlier and never
            // wraps.
            const uint32_t here = row * columns + column, beside = row * columns + (column + 1) % columns;
            addTriangle(solid, {here, beside, beside + columns});
            addTriangle(solid, {here, beside + columns, here + columns});
        }
    return solid;
}

/// A flat face over the polygon, whose corner `i` lies at `place(i)`.
template <class Place>
Solid cap(const Outline& polygon, Vec3 normal, Place place) {
    // The polygon decides only how the face is cut into triangles, so the corners may be placed
    // elsewhere than the polygon has them.
    Solid solid;
    for (size_t i = 0; i < polygon.size(); ++i) solid.points.push_back({place(i), normal});
    for (const Triangle triangle : triangulate(polygon)) addTriangle(solid, triangle);
    return solid;
}

Vec3 turned(Vec2 radiusAndHeight, float degrees) {
    const Vec2 unit = unitAt(degrees);
    return {radiusAndHeight.x * unit.y, radiusAndHeight.y, radiusAndHeight.x * unit.x};
}

/// One upright line of a raised plan's wall: it lies at `core + offset * radius` where the wall is widest.
struct WallLine {
    Vec2 core, offset, normal;
};

// The offset that moves a corner so that both its edges move outward by 1. Normals (1, 0) and (0,
// 1) give (1, 1), and equal normals give the normal itself. The floor stops a hairpin corner from
// shooting off: the length stays below about 6.4.
Vec2 mitre(Vec2 normal, Vec2 nextNormal) {
    constexpr float Sharpest = 0.05f;
    return (normal + nextNormal) / glm::max(1 + glm::dot(normal, nextNormal), Sharpest);
}

// A step of a curve gets one line with a blended normal. An inner corner gets two lines in one
// place, one for each edge's normal, and stays sharp. An outer corner gets a fan of `steps` + 1
// lines about the core: from (1, 0) to (0, 1) in 2 steps they face 0, 45 and 90 degrees.
void addCorner(std::vector<WallLine>& wall, Vec2 core, Vec2 before, Vec2 after, int steps) {
    const Vec2 offset = mitre(before, after);
    if (!isCrease(before, after)) {
        wall.push_back({core, offset, glm::normalize(offset)});
    } else if (cross(before, after) < 0) {
        wall.push_back({core, offset, before});
        wall.push_back({core, offset, after});
    } else {
        const float start = glm::degrees(std::atan2(before.y, before.x));
        const float turn = glm::degrees(std::atan2(cross(before, after), glm::dot(before, after)));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 normal = unitAt(start + turn * step / steps);
            wall.push_back({core, normal, normal});
        }
    }
}

/// A circle on the swept ball, at a latitude that counts from its middle toward where it is heading.
struct Ring {
    Vec3 center, heading, side;
    float radius, latitude;
};

std::vector<Ring> ringsAlong(const std::vector<Vec3>& path, Vec2 radii) {
    const size_t last = path.size() - 1;
    float length = 0;
    for (size_t i = 0; i < last; ++i) length += glm::distance(path[i], path[i + 1]);
    // Where the ball shrinks, the side touches it ahead of its middle. Radii 3 and 1 over a length
    // of 4 give asin(0.5), so the rings sit at latitude 30 and the side runs smoothly into the
    // rounded ends. The clamp covers a path shorter than the change in radius.
    const float narrowing = glm::degrees(std::asin(glm::clamp((radii.x - radii.y) / length, -1.0f, 1.0f)));

    std::vector<Ring> rings;
    Vec3 side(0);
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 heading = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Starts from an axis that is not nearly parallel to the heading, since the next line
        // would otherwise leave almost nothing to normalize.
        if (i == 0) side = std::abs(heading.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        // Carries the previous ring's side along, less its part along the new heading, so that
        // neighbouring rings line up and the tube does not twist.
        side = glm::normalize(side - heading * glm::dot(side, heading));
        rings.push_back({path[i], heading, side, glm::mix(radii.x, radii.y, float(i) / last), narrowing});
    }
    return rings;
}

} // namespace

std::array<Vec3, 8> Bounds::corners() const {
    std::array<Vec3, 8> all;
    // The bits of `i` choose between min and max for x, y and z: corner 5 is (max, min, max).
    for (int i = 0; i < 8; ++i) all[i] = glm::mix(min, max, Vec3(i & 1, i >> 1 & 1, i >> 2));
    return all;
}

Bounds Solid::bounds() const {
    // With no points, the result keeps its starting state, with min above max.
    Bounds bounds;
    for (const SurfacePoint& point : points) bounds.include(point.position);
    return bounds;
}

Solid Solid::transformed(const Mat4& matrix) const {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // doubling x turns (1, 1, 0) into the direction of (0.5, 1, 0). The matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Solid result = *this;
    for (SurfacePoint& point : result.points)
        point = {transformPoint(matrix, point.position), glm::normalize(forNormals * point.normal)};
    // A mirroring matrix reverses the winding, so the triangles are swapped back to face outward.
    if (glm::determinant(forNormals) < 0)
        for (Triangle& triangle : result.triangles) std::swap(triangle.y, triangle.z);
    return result;
}

Solid Solid::faceted() const {
    Solid result;
    for (const Triangle triangle : triangles) {
        // The offset has to be taken before this triangle's three points are added. The new
        // normals come from the winding, not from the old normals.
        result.triangles.push_back(Triangle(0, 1, 2) + uint32_t(result.points.size()));
        for (int corner = 0; corner < 3; ++corner)
            result.points.push_back({points[triangle[corner]].position, glm::normalize(areaVector(*this, triangle))});
    }
    return result;
}

void Solid::append(const Solid& other) {
    // Indices are shifted by the old point count, so this must run before the points are inserted.
    for (const Triangle triangle : other.triangles) triangles.push_back(triangle + uint32_t(points.size()));
    points.insert(points.end(), other.points.begin(), other.points.end());
}

Solid turnProfile(const std::vector<OutlinePoint>& profile, int segments, Vec2 arc) {
    const float span = arc.y - arc.x;
    const bool whole = span >= 360;
    // A part turn takes its share of the segments: 90 degrees of 32 gives 8 steps, which need 9
    // columns because the last does not meet the first.
    const int steps = whole ? segments : glm::max(int(glm::ceil(segments * span / 360)), 2);
    Solid solid = sheet(profile.size(), whole ? steps : steps + 1, whole, [&](int row, int column) {
        const float angle = arc.x + span * column / steps;
        return SurfacePoint{turned(profile[row].position, angle), turned(profile[row].normal, angle)};
    });
    if (whole) return solid;

    Outline section;
    for (const OutlinePoint& point : profile) section.push_back(point.position);
    section = withoutRepeats(section, true);
    // Each pair holds an end's angle and the quarter turn that makes its cap face away from the
    // solid. A start at 0 degrees lies toward +z, and its cap faces -x.
    for (const Vec2 end : {Vec2(arc.x, -90), Vec2(arc.y, 90)})
        solid.append(cap(section, turned({1, 0}, end.x + end.y), [&](size_t i) { return turned(section[i], end.x); }));
    return solid;
}

Solid raisePlan(Outline plan, float height, float radius, int steps) {
    if (signedArea(plan) < 0) std::ranges::reverse(plan);
    Bounds bounds;
    for (const Vec2 corner : plan) bounds.include({corner, 0});
    // The corner radius may not exceed half the plan's extent either way, nor the upright one half
    // the height. A radius of 3 on a 10 by 10 slab of height 2 stays 3 in plan and becomes 1
    // upright.
    const float flatRadius = std::min({radius, bounds.size().x / 2, bounds.size().y / 2});
    const float uprightRadius = std::min(flatRadius, height / 2);

    Outline cores;
    std::vector<WallLine> wall;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Vec2 before = outwardNormal(plan[(i + plan.size() - 1) % plan.size()], plan[i]);
        const Vec2 after = outwardNormal(plan[i], plan[(i + 1) % plan.size()]);
        cores.push_back(plan[i] - mitre(before, after) * flatRadius);
        addCorner(wall, cores.back(), before, after, steps);
    }

    // A slab thinner than its corner radius keeps that radius in plan, with a tighter edge above and below.
    const bool hasBrim = flatRadius > uprightRadius;
    const int rowsPerEnd = steps + 1 + hasBrim;
    Solid solid = sheet(2 * rowsPerEnd, wall.size(), true, [&](int row, int column) {
        const bool upper = row >= rowsPerEnd;
        // Counts rows away from the wall toward the nearer cap. With 3 rows per end it runs 2, 1,
        // 0, 0, 1, 2, and the two zeros span the straight wall.
        const int fromWall = upper ? row - rowsPerEnd : rowsPerEnd - 1 - row;
        const Vec2 slope = unitAt((upper ? 90.0f : -90.0f) * std::min(fromWall, steps) / steps);
        const auto& [core, offset, normal] = wall[column];
        // With radii 3 in plan and 1 upright, the offset shrinks from 3 at the wall to 2 at the
        // rim, and the brim row covers the rest to the core, where the cap begins.
        const Vec2 flat = fromWall > steps ? core : core + offset * (flatRadius - uprightRadius * (1 - slope.x));
        const float y = (upper ? height - uprightRadius : uprightRadius) + uprightRadius * slope.y;
        return SurfacePoint{{flat.x, y, flat.y}, {normal.x * slope.x, slope.y, normal.y * slope.x}};
    });
    // Cut by the plan, not the cores, which can fall together under a large radius; triangles that
    // collapse that way are dropped.
    solid.append(cap(plan, {0, -1, 0}, [&](size_t i) { return Vec3(cores[i].x, 0, cores[i].y); }));
    solid.append(cap(plan, {0, 1, 0}, [&](size_t i) { return Vec3(cores[i].x, height, cores[i].y); }));
    return solid;
}

Solid sweepBall(const std::vector<Vec3>& path, Vec2 radii, int segments) {
    std::vector<Ring> rings = ringsAlong(path, radii);
    const int capSteps = glm::max((segments + 2) / 4, 1);
    Ring first = rings.front(), last = rings.back();
    const float bodyLatitude = first.latitude;
    // Each pass adds a ring further out at both ends, up to the poles at -90 and 90, where a ring
    // shrinks to a point.
    for (int step = 1; step <= capSteps; ++step) {
        first.latitude = glm::mix(bodyLatitude, -90.0f, float(step) / capSteps);
        last.latitude = glm::mix(bodyLatitude, 90.0f, float(step) / capSteps);
        rings.insert(rings.begin(), first);
        rings.push_back(last);
    }
    return sheet(rings.size(), segments, true, [&](int row, int column) {
        const Ring& ring = rings[row];
        const Vec2 around = unitAt(360.0f * column / segments), along = unitAt(ring.latitude);
        const Vec3 outward = ring.side * around.x + glm::cross(ring.heading, ring.side) * around.y;
        const Vec3 normal = outward * along.x + ring.heading * along.y;
        return SurfacePoint{ring.center + normal * ring.radius, normal};
    });
}

} // namespace Assets
