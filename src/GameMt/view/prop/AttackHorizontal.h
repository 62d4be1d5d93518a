// The row attack: a beam sweeps the chosen cell's row from left to right, hitting each cell as it passes.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMt {

struct Cell;

namespace AttackHorizontal {
void exe(Cell& cell);
/// The beam that crosses the screen.
void presentation2(Cell& cell);
/// Where the beam starts: off the canvas's left edge, at the cell's height, in `parent`'s frame.
Engine::Vec3 getPos(const Cell& cell, const Engine::NodeRef& parent);
} // namespace AttackHorizontal

} // namespace GameMt
