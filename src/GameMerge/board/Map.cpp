/*
 * Builds, looks up and drops the grid of cells, which `Map::data` owns.
 */
#include "GameMerge/board/Map.h"

#include "GameMerge/board/MapInfo.h"

namespace GameMerge {

void Map::clear() {
    // Items hold plain pointers to their cells, which would dangle once the rows are gone.
    for (auto& row : data)
        for (auto& cell : row)
            if (cell->entity) cell->entity->cell = nullptr;
    data.clear();
}

Cell* Map::getCell(Engine::Vec2i coord) {
    if (coord.y < 0 || coord.y >= static_cast<int>(data.size())) return nullptr;
    auto& row = data[coord.y];
    if (coord.x < 0 || coord.x >= static_cast<int>(row.size())) return nullptr;
    return row[coord.x].get();
}

void MapInit::exe() {
    // Rows are only appended, so a rebuild needs `clear` first. Cell (0, 0) lies at (-285, -380)
    // and cell (3, 4) at (0, 0).
    for (int y = 0; y < MapInfo::mapHeight; ++y) {
        auto& row = Map::data.emplace_back();
        for (int x = 0; x < MapInfo::mapWidth; ++x) {
            auto cell = std::make_unique<Cell>();
            cell->coord = {x, y};
            cell->presentation.localPos = CellPosCalc::layout(cell->coord);
            row.push_back(std::move(cell));
        }
    }
}

} // namespace GameMerge
