// The geometry of the isometric grid: a step in x goes up-right on screen, a step in y up-left.
#pragma once

#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace GameSim {

using namespace Engine;

namespace TileMap {
constexpr int tileWidth = 100;
constexpr int tileHeight = 50;
} // namespace TileMap

namespace IsometricCoordConvert {
/// The lowest corner of the cell.
Vec2 coordToPosition(float tileWidth, float tileHeight, Vec2i coord);
Vec2i positionToCoord(float tileWidth, float tileHeight, Vec2i position);
} // namespace IsometricCoordConvert

/// The cells on the border of a rectangle that is upright on screen. Its corners are listed twice.
namespace IsoRect {
std::vector<Vec2i> getRectOffsetCoords(int widthHalf, int heightHalf);
std::vector<Vec2i> getRectCoords(Vec2i center, int widthHalf, int heightHalf);
} // namespace IsoRect

/// Both corners belong to it.
struct RectInt {
    Vec2i min{0};
    Vec2i max{0};
    bool operator==(const RectInt&) const = default;
};

namespace CoordHelper {
inline bool isXOverlap(const RectInt& a, const RectInt& b) { return a.max.x >= b.min.x && b.max.x >= a.min.x; }
inline bool isYOverlap(const RectInt& a, const RectInt& b) { return a.max.y >= b.min.y && b.max.y >= a.min.y; }
std::vector<Vec2i> convertCoords(Vec2i center, std::span<const Vec2i> offset);
/// `coords` is not empty.
RectInt getBoundingRect(std::span<const Vec2i> coords);
} // namespace CoordHelper

inline float distanceSquared(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

} // namespace GameSim
