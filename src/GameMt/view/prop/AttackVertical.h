// The column attack: a launcher rises under the chosen cell's column and shoots an arrow up through it, hitting the
// column from the bottom up.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMt {

struct Cell;

namespace AttackVertical {
void exe(Cell& cell);
/// The launcher: the prop bar makes way, the launcher rises, fires and leaves.
void presentation2(Cell& cell);
/// The hits, from the bottom row up, then the move flow.
void start(Cell& cell);
/// Where the launcher fires from: under the cell, just above the canvas's bottom edge, in `parent`'s frame.
Engine::Vec3 getPos(const Cell& cell, const Engine::NodeRef& parent);
/// A launcher of two plain effects, which the prop does not use.
void presentation(Cell& cell);
} // namespace AttackVertical

} // namespace GameMt
