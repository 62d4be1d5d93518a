/*
 * Measures how much light reaches each point by looking at the casters from many directions in
 * turn. For each direction, exposure redraws one DepthMap and asks it about the points that face
 * that way, adding up what was offered and what arrived. Casters, points and directions must share
 * one space. Within a map, z grows towards the light, so the greatest height in a texel is the
 * caster nearest to the light.
 */
#include "assets/bake/Exposure.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "assets/bake/Raster.h"

namespace Assets {
namespace {

/// Successive turns by this never line up, so they fill a disc or a sphere evenly.
constexpr float GoldenAngle = 137.50776f;

/// Columns: two axes across `direction`, then the direction itself.
glm::mat3 basisAround(Vec3 direction) {
    // The helper axis changes for steep directions, since a cross product with a nearly parallel
    // axis would vanish. `direction` must have unit length, or the transpose in `draw` would not
    // be the inverse.
    const Vec3 side =
        glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), direction));
    return {side, glm::cross(direction, side), direction};
}

/// How near to the light the casters come, seen from one direction.
class DepthMap {
public:
    /// Covers only what can shade the points within `region`.
    void draw(const Solid& casters, const Bounds& region, Vec3 direction, float finestTexel) {
        constexpr float MaxTexelsAcross = 1400;
        toMap = glm::transpose(basisAround(direction));
        Bounds casting, shaded;
        corners.clear();
        for (const SurfacePoint& point : casters.points) casting.include(corners.emplace_back(toMap * point.position));
        for (const Vec3 corner : region.corners()) shaded.include(toMap * corner);

        // The map spans only the overlap of casters and shaded points, in width and height. Depth
        // is left uncut, because a caster far towards the light still shades.
        origin = Vec3(Vec2(glm::max(casting.min, shaded.min - 4 * finestTexel)), 0);
        const Vec2 extent = glm::max(glm::min(casting.max, shaded.max + 4 * finestTexel) - origin, 0.0f);
        // Wide scenes get coarser texels to bound the map: an extent of 70 needs at least 70 /
        // 1400 = 0.05.
        texel = glm::max(finestTexel, glm::max(extent.x, extent.y) / MaxTexelsAcross);
        perTexel = 1 / texel;
        size = Vec2i(extent * perTexel) + 1;
        heights.assign(size_t(size.x) * size.y, std::numeric_limits<float>::lowest());

        // Depth is scaled along with the rest, so the tolerance in `reaches` is also counted in
        // texels.
        for (Vec3& corner : corners) corner = (corner - origin) * perTexel;
        for (const Triangle triangle : casters.triangles) {
            const Vec3 a = corners[triangle.x], b = corners[triangle.y], c = corners[triangle.z];
            // Faces turned away from the light are left out.
            if (cross(Vec2(b - a), Vec2(c - a)) <= 0) continue;
            rasterize(a, b, c, size, [&](int x, int y, float z) {
                float& height = heights[size_t(y) * size.x + x];
                height = std::max(height, z);
            });
        }
    }

    bool reaches(const SurfacePoint& point) const {
        // Lifted off its surface, a point cannot be shaded by the texel that it lies in.
        const Vec3 at = (toMap * (point.position + point.normal * texel) - origin) * perTexel;
        // Outside the overlap there is no caster in the way, so the point is lit.
        if (!(at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y)) return true;
        return at.z + 0.3f >= heights[int(at.y) * size.x + int(at.x)];
    }

private:
    glm::mat3 toMap{1};
    Vec3 origin{0};
    float texel = 1, perTexel = 1;
    Vec2i size{0};
    std::vector<Vec3> corners;
    std::vector<float> heights;
};

} // namespace

std::vector<Vec3> skyDirections(const Mat4& fromModel) {
    constexpr int Count = 72;
    constexpr float Lowest = -0.2f;
    std::vector<Vec3> directions;
    for (int i = 0; i < Count; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, which keeps the directions
        // evenly dense. They run from about 0.99 down to -0.19.
        const float y = glm::mix(1.0f, Lowest, (i + 0.5f) / Count);
        const Vec2 flat = unitAt(i * GoldenAngle) * std::sqrt(1 - y * y);
        directions.push_back(glm::normalize(glm::mat3(fromModel) * Vec3(flat.x, y, flat.y)));
    }
    return directions;
}

std::vector<Vec3> sunDirections(Vec3 toSun) {
    constexpr int Count = 28;
    constexpr float Spread = 0.17f;
    std::vector<Vec3> directions;
    for (int i = 0; i < Count; ++i) {
        // The square root evens out the disc, whose area grows with the square of the radius. The
        // outermost direction leans just under 10 degrees from the sun.
        const Vec2 offset = unitAt(i * GoldenAngle) * Spread * std::sqrt((i + 0.5f) / Count);
        directions.push_back(glm::normalize(basisAround(toSun) * Vec3(offset, 1)));
    }
    return directions;
}

std::vector<float> exposure(const Solid& casters, const std::vector<SurfacePoint>& points,
                            const std::vector<Vec3>& directions, float texel) {
    // Keeps the share defined for a point that faces none of the directions.
    constexpr float Trace = 1e-4f;
    std::vector<float> received(points.size(), Trace), offered(points.size(), Trace);
    Bounds region;
    for (const SurfacePoint& point : points) region.include(point.position);

    DepthMap map;
    for (const Vec3 direction : directions) {
        // Without casters each share stays Trace / Trace, which is 1: fully lit.
        if (casters.triangles.empty() || points.empty()) break;
        map.draw(casters, region, direction, texel);
        for (size_t i = 0; i < points.size(); ++i) {
            // Directions count by how squarely they strike. With 0.8 blocked and 0.4 let through,
            // the share is about 0.4 / 1.2, or a third.
            const float facing = glm::dot(points[i].normal, direction);
            if (facing <= 0) continue;
            offered[i] += facing;
            if (map.reaches(points[i])) received[i] += facing;
        }
    }
    for (size_t i = 0; i < points.size(); ++i) received[i] /= offered[i];
    return received;
}

Vec3 occlusionTint(float open) {
    const Vec3 Enclosed(0.70f, 0.56f, 0.56f);
    // Rises quickly at first: half open counts as 0.5 * 1.35 = 0.675, while 0 and 1 stay as they
    // are.
    return glm::mix(Enclosed, Vec3(1), open * (1.7f - 0.7f * open));
}

} // namespace Assets
