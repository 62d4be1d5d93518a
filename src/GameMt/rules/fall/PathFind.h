// Whether a new piece from an emitter could reach a cell: a walk upward through pieces that can still fall.
#pragma once

#include <vector>

#include "GameMt/rules/Coord.h"

namespace GameMt {

class Map;

namespace PathFind {
/// The cells still to visit in the running search.
inline std::vector<Coord> c;

/// Depth-first from (x, y) through straight up, up-left and up-right: true once an emitter's cell is reached.
bool find(const Map& map, int x, int y);
/// A piece that can fall and has not moved yet.
bool testCell(const Map& map, int x, int y);
} // namespace PathFind

} // namespace GameMt
