// Where a cell's tile stands in the world, for views that move between the board and other parents.
#pragma once

#include "Engine/core/Math.h"

namespace GameMt {

struct Cell;

namespace TilePlace {
/// The world position of the cell's tile, or of its centre under the piece layer while the tile is not drawn.
Engine::Vec3 world(const Cell& cell);
} // namespace TilePlace

} // namespace GameMt
