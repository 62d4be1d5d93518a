/*
 * Walks the grid in `Map::data` and runs the searches and the count as callbacks of those walks,
 * so they take over their order. That order settles ties: a strict comparison keeps the first cell
 * met, a non-strict one the last. Before the grid is built the walks call nothing, so the searches
 * give null and the count is empty. A callback may change a cell's item but must not add or drop
 * rows, since the loops are iterating over them.
 */
#include "GameMerge/board/MapQuery.h"

#include <limits>

#include "GameMerge/board/MapInfo.h"

namespace GameMerge {

namespace {

// Squared distances order the same way as real ones, so no root is needed; limits must be squared
// too.
float distanceSquared(Engine::Vec2 a, Engine::Vec2 b) {
    const Engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

/// The empty cell nearest to `point`, other than `excluded`; the first found wins ties.
Cell* nearestEmpty(Engine::Vec2 point, const Cell* excluded) {
    Cell* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    MapTraversal::allCells([&](Cell& cell) {
        if (cell.entity || &cell == excluded) return;
        const float d = distanceSquared(cell.presentation.localPos, point);
        // Strict, so a later cell at the same distance does not replace the first.
        if (d < bestDistance) {
            best = &cell;
            bestDistance = d;
        }
    });
    return best;
}

} // namespace

void MapTraversal::allCells(const std::function<void(Cell&)>& action) {
    for (auto& row : Map::data)
        for (auto& cell : row) action(*cell);
}

void MapTraversal::allCellsWhile(const std::function<bool(Cell&)>& predicate) {
    for (auto& row : Map::data)
        for (auto& cell : row)
            if (!predicate(*cell)) return;
}

void MapTraversal::allCellsTopBottom(const std::function<void(Cell&)>& action) {
    for (auto row = Map::data.rbegin(); row != Map::data.rend(); ++row)
        for (auto& cell : *row) action(*cell);
}

void MapTraversal::allEntities(const std::function<void(const EntityPtr&)>& action) {
    allCells([&](Cell& cell) {
        // A copy, so the action may empty the cell.
        if (EntityPtr e = cell.entity) action(e);
    });
}

void MapTraversal::allEntitiesWhile(const std::function<bool(const EntityPtr&)>& predicate) {
    allCellsWhile([&](Cell& cell) {
        EntityPtr e = cell.entity;
        // An empty cell answers true, or the walk would end at the first gap.
        return !e || predicate(e);
    });
}

Cell* MapFind::findCellNearest(Engine::Vec2 point) {
    // One tile squared, 95 * 95 = 9025, to match `distanceSquared`.
    constexpr float reach = static_cast<float>(MapInfo::tileWidth * MapInfo::tileWidth);
    Cell* best = nullptr;
    float bestDistance = reach;
    MapTraversal::allCells([&](Cell& cell) {
        const float d = distanceSquared(cell.presentation.localPos, point);
        // A centre exactly 95 units away still counts. Halfway between two columns both distances
        // are 47.5 squared, 2256.25, and the right-hand cell wins.
        if (d <= bestDistance) {
            best = &cell;
            bestDistance = d;
        }
    });
    return best;
}

Cell* MapFind::findCellEmptyNearest(const Cell& cell) { return nearestEmpty(cell.presentation.localPos, &cell); }

Cell* MapFind::findCellEmptyNearest(Engine::Vec2 point) { return nearestEmpty(point, nullptr); }

tsl::ordered_map<std::string, int> MapStat::getFreeEntityTotal() {
    tsl::ordered_map<std::string, int> total;
    MapTraversal::allEntities([&](const EntityPtr& e) {
        if (!e->isWebbed()) ++total[e->id];
    });
    return total;
}

} // namespace GameMerge
