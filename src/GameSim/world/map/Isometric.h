// The geometry of the isometric grid: a step in x goes up-right on screen, a step in y up-left.
#pragma once

#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace GameSim {

using Engine::Vec2;
using Engine::Vec2i;

/// The size of one walkable cell, a diamond, in world units.
namespace TileMap {
inline constexpr int tileWidth = 100;
inline constexpr int tileHeight = 50;
} // namespace TileMap

namespace IsometricCoordConvert {
/// The lowest corner of the cell; its centre lies half a tile height above.
Vec2 coordToPosition(float tileWidth, float tileHeight, int coordX, int coordY);
/// The cell that holds an integer position: callers truncate positions toward zero first.
Vec2i positionToCoord(float tileWidth, float tileHeight, int x, int y);
} // namespace IsometricCoordConvert

/// An integer rectangle whose maximum edges belong to it, so that one cell is a rectangle of no size.
struct RectInt {
    int xMin = 0, yMin = 0, width = 0, height = 0;

    int xMax() const { return xMin + width; }
    int yMax() const { return yMin + height; }
    bool operator==(const RectInt&) const = default;
};

namespace CoordHelper {
/// Rectangles that only touch overlap.
bool isXOverlap(const RectInt& rect1, const RectInt& rect2);
bool isYOverlap(const RectInt& rect1, const RectInt& rect2);
std::vector<Vec2i> convertCoords(Vec2i center, std::span<const Vec2i> offset);
/// `coords` is not empty.
RectInt getBoundingRect(std::span<const Vec2i> coords);
} // namespace CoordHelper

/// The cells on the border of a rectangle that is upright on screen: the top, bottom, right and left edges in that
/// order, so the four corners are listed twice.
namespace IsoRect {
std::vector<Vec2i> getRectOffsetCoords(int widthHalf, int heightHalf);
std::vector<Vec2i> getRectCoords(Vec2i center, int widthHalf, int heightHalf);
/// The cells of a horizontal edge through `coord`, `width` to each side.
void getH(Vec2i coord, int width, std::vector<Vec2i>& list);
/// The cells of a vertical edge through `coord`, `height` up and down.
void getV(Vec2i coord, int height, std::vector<Vec2i>& list);
} // namespace IsoRect

} // namespace GameSim
