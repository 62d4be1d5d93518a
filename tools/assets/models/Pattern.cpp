/*
 * Colours a point on a shape's surface. The constructor reads the pattern's settings from the
 * shape's element, with defaults that depend on its kind. `at` then works either straight from the
 * point's place or, for patterns made of pieces, through `unfold`, which flattens the point onto
 * its face, and `pieces`, which finds the tile it falls in. Random variation is hashed from the
 * tile's coordinates, so a point gets the same colour each time.
 */
#include "assets/models/Pattern.h"

#include <stb_perlin.h>

namespace Assets {
namespace {

using Kind = Pattern::Kind;

/// A fixed number from 0 to 1 for each whole point.
float chance(Vec2 cell) {
    uint32_t bits = uint32_t(int(cell.x)) * 0x9e3779b1u ^ uint32_t(int(cell.y) + 77) * 0x85ebca6bu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    return float((bits ^ bits >> 13) & 0xffff) / 0xffff;
}

float noise(Vec3 p) { return stb_perlin_noise3(p.x, p.y, p.z, 0, 0, 0); }
// Floors before the cast, so that bands keep alternating below zero: -0.5 is in band -1, which is
// odd.
bool isOdd(float band) { return int(glm::floor(band)) & 1; }
Color brightened(Color color, float change) { return {Vec3(color) * (1 + change), color.a}; }

Vec2 defaultTile(Kind kind) {
    switch (kind) {
    case Kind::Bricks: return {24, 10};
    case Kind::Planks: return {100, 14};
    case Kind::Tiles: return {20, 20};
    default: return {12, 12};
    }
}

} // namespace

Pattern::Pattern(const Element& shape, Color color, const Bounds& extent)
    : kind(shape.choice("pattern",
                        {"", "stripes", "checks", "dots", "tiles", "bricks", "planks", "rays", "speckle", "fade"},
                        Kind::None)),
      color(color),
      extent(extent) {
    const bool hasJoints = kind == Kind::Tiles || kind == Kind::Bricks || kind == Kind::Planks;
    second = shape.color("color2", brightened(color, -0.14f));
    tile = shape.vec2("tile", defaultTile(kind));
    if (tile.x <= 0 || tile.y <= 0) shape.fail("tile must be above 0");
    // Needs `tile` to be read first. For dots this is the dot's diameter, 4.8 in the default tile
    // of 12; for jointed kinds it is the joint's width.
    gap = shape.number("gap", kind == Kind::Dots ? tile.x * 0.4f : 1);
    variation = shape.number("vary", hasJoints ? 0.05f : 0);
    axis = shape.choice("axis", {"x", "y", "z"}, 0);
    swapped = shape.flag("swap");
}

Color Pattern::at(const SurfacePoint& point) const {
    const Vec3 local = point.position - extent.min;
    switch (kind) {
    case Kind::None: return color;
    case Kind::Fade: return glm::mix(color, second, local.y / glm::max(extent.size().y, 1e-3f));
    case Kind::Stripes:
        // The inset keeps an end face off the edge of a band: at 24 in an extent of 24, bands of
        // 12 give 23.99 / 12 and so band 1, not band 2.
        return isOdd(glm::clamp(local[axis], 0.01f, extent.size()[axis] - 0.01f) / tile.x) ? second : color;
    case Kind::Rays:
        return isOdd(wrapAngle(glm::degrees(std::atan2(point.position.x, point.position.z))) / 360 * tile.x) ? second
                                                                                                             : color;
    case Kind::Speckle: {
        const float blotch = noise(local / tile.x + 0.37f) + 0.4f * noise(local / tile.x * 2.7f + 5.1f);
        return glm::mix(color, second, glm::smoothstep(-0.25f, 0.5f, blotch));
    }
    default: return pieces(unfold(point));
    }
}

Vec2 Pattern::unfold(const SurfacePoint& point) const {
    const Vec3 local = point.position - extent.min, facing = glm::abs(point.normal);
    const Vec2 place = facing.y >= glm::max(facing.x, facing.z)
                           ? Vec2(local.x, local.z)
                           : Vec2(facing.x > facing.z ? local.z : local.x, local.y);
    return swapped ? Vec2(place.y, place.x) : place;
}

Color Pattern::pieces(Vec2 place) const {
    Vec2 inTiles = place / tile;
    const float row = glm::floor(inTiles.y);
    if (kind == Kind::Bricks || kind == Kind::Dots) inTiles.x += row / 2;
    if (kind == Kind::Planks) inTiles.x += row * 0.38f + chance({row, 0}) * 0.2f;
    // `fromMiddle` is back in the shape's units. In a brick of 24 by 10, place (3, 4) is (9, 1)
    // from the middle, and so (3, 4) from the joints.
    const Vec2 piece = glm::floor(inTiles), fromMiddle = glm::abs(inTiles - piece - 0.5f) * tile;

    if (kind == Kind::Checks) return varied(isOdd(piece.x + piece.y) ? second : color, piece);
    if (kind == Kind::Dots) return glm::length(fromMiddle) < gap / 2 ? second : color;
    const Vec2 toJoint = tile / 2.0f - fromMiddle;
    if (glm::min(toJoint.x, toJoint.y) < gap / 2) return second;
    if (kind != Kind::Planks) return varied(color, piece);
    const Vec2 grainSize(45, 2.2f);
    // The third coordinate gives planks their own slices of the noise, so the grain does not run
    // on across a joint.
    return brightened(varied(color, piece), 0.045f * noise({place / grainSize, chance(piece) * 50}));
}

Color Pattern::varied(Color base, Vec2 piece) const { return brightened(base, variation * (2 * chance(piece) - 1)); }

} // namespace Assets
