// What every prop aimed at a cell shares: the way it hits a cell, and where a cell stands in another node's frame.
#pragma once

#include <string_view>

#include "Engine/scene/Node.h"

namespace GameMt {

struct Cell;

namespace PropHit {
/// An uncovered special piece in the cell is queued to fire in the flow to come; anything else takes one hit.
void exe(Cell& cell);
/// The neighbours are nudged first.
void exeWithPush(Cell& cell);
/// The cell's centre on the board, in the frame of `parent`; a cell without a tile has its place in the grid too.
Engine::Vec3 cellPos(const Cell& cell, const Engine::NodeRef& parent);
/// The size of the scene's canvas, in canvas units.
Engine::Vec2 canvasSize();
/// Analytics of a prop's use.
void track(std::string_view name);
} // namespace PropHit

} // namespace GameMt
