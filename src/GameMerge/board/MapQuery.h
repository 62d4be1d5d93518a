// Walks over the merge board, nearest-cell searches and the count of free items by id.
//
// The standard order is rows from the bottom up and cells from the left; every search, count and save follows it.
#pragma once

#include <functional>
#include <string>

#include <tsl/ordered_map.h>

#include "Engine/core/Math.h"
#include "GameMerge/board/Map.h"

namespace GameMerge {

namespace MapTraversal {
void allCells(const std::function<void(Cell&)>& action);
/// Stops after the first cell for which `predicate` is false.
void allCellsWhile(const std::function<bool(Cell&)>& predicate);
/// Rows from the top down, cells from the left.
void allCellsTopBottom(const std::function<void(Cell&)>& action);
/// The item of every occupied cell.
void allEntities(const std::function<void(const EntityPtr&)>& action);
/// Stops after the first item for which `predicate` is false.
void allEntitiesWhile(const std::function<bool(const EntityPtr&)>& predicate);
} // namespace MapTraversal

namespace MapFind {
/// The cell whose centre is nearest to `point` within one tile; on equal distance the later cell wins. None when no
/// centre is that close.
Cell* findCellNearest(Engine::Vec2 point);
/// The empty cell other than `cell` nearest to it, the first found on ties; none when no other cell is empty.
Cell* findCellEmptyNearest(const Cell& cell);
/// The empty cell nearest to `point`, the first found on ties; none when the board is full.
Cell* findCellEmptyNearest(Engine::Vec2 point);
} // namespace MapFind

namespace MapStat {
/// Item id and the number of board items with it; webbed items are not counted.
tsl::ordered_map<std::string, int> getFreeEntityTotal();
} // namespace MapStat

} // namespace GameMerge
