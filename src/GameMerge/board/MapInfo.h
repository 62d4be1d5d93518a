// The merge board's grid: its size, its cell size, and where each cell's centre lies in the board's space.
#pragma once

#include "Engine/core/Math.h"

namespace GameMerge {

/// Board-local units of the board's rectangle "Canvas/World/Map".
namespace MapInfo {
inline constexpr int mapWidth = 7;
inline constexpr int mapHeight = 9;
inline constexpr int tileWidth = 95;
inline constexpr int tileHeight = 95;
inline constexpr int tileWidthHalf = tileWidth / 2;
inline constexpr int tileHeightHalf = tileHeight / 2;
} // namespace MapInfo

namespace CellPosCalc {
/// The centre of the cell at `coord` (column, row from the bottom); the grid is centred on the board's origin.
Engine::Vec2 layout(Engine::Vec2i coord);
} // namespace CellPosCalc

} // namespace GameMerge
