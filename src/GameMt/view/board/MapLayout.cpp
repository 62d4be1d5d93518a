/*
 * Gives each cell its `localPos`, centred on the board's origin. A first pass over the grid finds
 * the rectangle of cells without a blocker, a second places the cells against it. Blockers do not
 * widen the rectangle but still receive a position, which may lie outside it.
 */
#include "GameMt/view/board/MapLayout.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"

namespace GameMt {

namespace {

// Starting value for the minimum, so it must lie above any real column index.
constexpr int NoColumn = 999;
constexpr int NoRow = 999;

} // namespace

void MapLayout::center() { center2(); }

void MapLayout::getCoordRect(int& left, int& right, int& top, int& bottom) {
    left = NoColumn;
    right = -1;
    top = NoRow;
    bottom = -1;
    MapTraversal::allCells([&](Cell& cell) {
        if (cell.entity && cell.entity->skill.type == SkillType::Block) return;
        left = std::min(left, cell.coord.x);
        right = std::max(right, cell.coord.x);
        top = std::min(top, cell.coord.y);
        bottom = std::max(bottom, cell.coord.y);
    });
}

void MapLayout::center2() {
    int left = 0, right = 0, top = 0, bottom = 0;
    getCoordRect(left, right, top, bottom);
    // Measured between the centres of the outermost cells. Columns 2 to 6 give minus two tile
    // widths, so column 2 stands at -2, column 4 at 0 and column 6 at 2 widths.
    const int ox = -(right - left) * MapInfo::tileWidth / 2;
    // Rows grow upwards: `bottom`, the highest index, gets the largest y.
    const int oy = (bottom - top) * MapInfo::tileHeight / 2;
    MapTraversal::allCells([&](Cell& cell) {
        cell.presentation.localPos = {static_cast<float>(ox + (cell.coord.x - left) * MapInfo::tileWidth),
                                      static_cast<float>(oy + (cell.coord.y - bottom) * MapInfo::tileHeight), 0.0f};
    });
}

void MapLayout::center1() {
    int left = 0, right = 0, top = 0, bottom = 0;
    getCoordRect(left, right, top, bottom);
    // Halves the full width including the outer cells' edges, five tiles for columns 2 to 6, then
    // takes off the two columns before `left`.
    const float ox = -MapInfo::tileWidth * (right - left + 1) / 2.0f - static_cast<float>(left * MapInfo::tileWidth);
    const float oy = -MapInfo::tileHeight * (bottom - top + 1) / 2.0f - static_cast<float>(top * MapInfo::tileHeight);
    MapTraversal::allCells([&](Cell& cell) {
        const Engine::Vec2 pos = MapCoordCalc::toPos(cell.coord);
        cell.presentation.localPos = {pos.x + ox, pos.y + oy, 0.0f};
    });
}

} // namespace GameMt
