// The merge board's cells: a fixed grid, each cell holding at most one item.
#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"
#include "GameMerge/board/Entity.h"

namespace GameMerge {

struct CellPresentation {
    /// Never set: the board background draws the cells.
    Engine::NodeRef root;
    /// The cell's centre in the board's space.
    Engine::Vec2 localPos{0};
};

struct Cell {
    /// Column, and row from the bottom.
    Engine::Vec2i coord{0};
    EntityPtr entity;
    CellPresentation presentation;
};

namespace Map {
/// Rows by y, the bottom row first; cells by x. Cells never move while the grid stands.
inline std::vector<std::vector<std::unique_ptr<Cell>>> data;
/// Drops every row and cell; items still held elsewhere are left unbound.
void clear();
/// The cell at `coord`, or none off the board or before the grid is built.
Cell* getCell(Engine::Vec2i coord);
} // namespace Map

namespace MapInit {
/// Appends the rows of new cells with their coordinates and centres.
void exe();
} // namespace MapInit

} // namespace GameMerge
