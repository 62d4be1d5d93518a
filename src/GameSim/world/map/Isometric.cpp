/*
 * Converts between grid cells and positions, and builds sets of cells by plain integer arithmetic.
 * The functions keep no state. The border of a screen-upright rectangle is first made as offsets
 * around the origin, edge by edge into one list, and then shifted to its centre.
 */
#include "GameSim/world/map/Isometric.h"

#include <algorithm>
#include <cmath>

namespace GameSim {

namespace IsometricCoordConvert {

Vec2 coordToPosition(float tileWidth, float tileHeight, int coordX, int coordY) {
    // With tiles of 100 by 50, cell (2, 1) gives x = 1 * 0.5 * 100 = 50 and y = 3 * 0.5 * 50 = 75.
    return {static_cast<float>(coordX - coordY) * 0.5f * tileWidth,
            static_cast<float>(coordX + coordY) * 0.5f * tileHeight};
}

Vec2i positionToCoord(float tileWidth, float tileHeight, int x, int y) {
    const float across = static_cast<float>(x) / tileWidth;
    const float up = static_cast<float>(y) / tileHeight;
    // Position (50, 100) gives across 0.5 and up 2, hence cell (2, 1). Rounding must go down, not
    // toward zero: (-10, 0) gives -0.1 and 0.1, which is cell (-1, 0), where a bare cast would
    // yield (0, 0).
    return {static_cast<int>(std::floor(across + up)), static_cast<int>(std::floor(up - across))};
}

} // namespace IsometricCoordConvert

namespace CoordHelper {

bool isXOverlap(const RectInt& rect1, const RectInt& rect2) {
    return rect1.xMax() >= rect2.xMin && rect2.xMax() >= rect1.xMin;
}

bool isYOverlap(const RectInt& rect1, const RectInt& rect2) {
    return rect1.yMax() >= rect2.yMin && rect2.yMax() >= rect1.yMin;
}

std::vector<Vec2i> convertCoords(Vec2i center, std::span<const Vec2i> offset) {
    std::vector<Vec2i> coords;
    coords.reserve(offset.size());
    for (const Vec2i each : offset) coords.push_back(center + each);
    return coords;
}

RectInt getBoundingRect(std::span<const Vec2i> coords) {
    Vec2i least = coords.front();
    Vec2i most = coords.front();
    for (const Vec2i each : coords) {
        least = glm::min(least, each);
        most = glm::max(most, each);
    }
    // The size is the difference of the extremes, not a count of cells: (1, 1) and (3, 2) give
    // width 2 and height 1.
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

} // namespace CoordHelper

namespace IsoRect {

// A step of (1, -1) is one cell to the right on screen, and (1, 1) one cell up.
void getH(Vec2i coord, int width, std::vector<Vec2i>& list) {
    list.push_back(coord);
    for (int i = 1; i <= width; ++i) {
        list.push_back(coord + Vec2i(i, -i));
        list.push_back(coord + Vec2i(-i, i));
    }
}

void getV(Vec2i coord, int height, std::vector<Vec2i>& list) {
    list.push_back(coord);
    for (int i = 1; i <= height; ++i) {
        list.push_back(coord + Vec2i(-i, -i));
        list.push_back(coord + Vec2i(i, i));
    }
}

std::vector<Vec2i> getRectOffsetCoords(int widthHalf, int heightHalf) {
    std::vector<Vec2i> list;
    // Two horizontal edges of 1 + 2 * widthHalf cells and two vertical ones of 1 + 2 * heightHalf.
    list.reserve(4 + 4 * widthHalf + 4 * heightHalf);
    // The edge's middle lies heightHalf steps of (1, 1) above the centre. With both halves 1 this
    // adds (1, 1), (2, 0) and (0, 2); the right edge adds the corner (2, 0) again.
    getH({heightHalf, heightHalf}, widthHalf, list);
    getH({-heightHalf, -heightHalf}, widthHalf, list);
    getV({widthHalf, -widthHalf}, heightHalf, list);
    getV({-widthHalf, widthHalf}, heightHalf, list);
    return list;
}

std::vector<Vec2i> getRectCoords(Vec2i center, int widthHalf, int heightHalf) {
    std::vector<Vec2i> list = getRectOffsetCoords(widthHalf, heightHalf);
    for (Vec2i& each : list) each += center;
    return list;
}

} // namespace IsoRect

} // namespace GameSim
