/*
 * Keeps a grid of plain cell records beside the live board and turns it to and from one text
 * setting. record copies the board into the grid, save writes the occupied cells as text, and load
 * parses that text back. The grid is shared by these calls and built once, and both record and
 * load clear it before filling it.
 */
#include "GameMerge/spare/MapState.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"
#include "GameMerge/board/MapInfo.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/save/MapPersist.h"
#include "Ox/data/DataPersist.h"

namespace GameMerge {

namespace {

/// A record with this many fields or more is an emitter's; seven empty fields stand between the web and the charges.
constexpr size_t EmitterFields = 13;
constexpr size_t EmptyFieldsAfterWeb = 7;

} // namespace

bool MapRecovery::exe() { return MapPersist::load(); }

void ShopPersist::load() {}

void ShopPersist::save() {}

void MapState::init() {
    // A grid already built is kept, coordinates included; reset only clears contents.
    if (!data.empty()) return;
    for (int y = 0; y < MapInfo::mapHeight; ++y) {
        auto& row = data.emplace_back();
        for (int x = 0; x < MapInfo::mapWidth; ++x) row.push_back({.coord = {x, y}});
    }
}

void MapState::reset() {
    for (auto& row : data)
        for (CellData& cell : row) {
            cell.idEntity.clear();
            cell.isEmit = false;
        }
}

void MapState::record() {
    init();
    reset();
    MapTraversal::allEntities([](const EntityPtr& e) {
        CellData& cell = data[e->cell->coord.y][e->cell->coord.x];
        cell.idEntity = e->id;
        cell.spiderWeb = e->isWebbed();
        if (!e->emit) return;
        cell.isEmit = true;
        cell.emitCount = e->emit->count.current;
        cell.emitCdTime2 = e->emit->cdTime2.toString();
        cell.emitCdTime = e->emit->cdTime.toString();
    });
}

void MapState::save() {
    MapPersist::save();
    std::string text;
    for (const auto& row : data)
        for (const CellData& cell : row) {
            // Empty cells leave no trace in the text, which is why load has to clear the grid
            // before it reads.
            if (cell.idEntity.empty()) continue;
            text += fmt::format("{}^{},{},{}", cell.coord.x, cell.coord.y, cell.idEntity, cell.spiderWeb ? 1 : 0);
            // Eight commas enclose the seven empty fields. Coordinate, id and web are fields 0 to
            // 2, fields 3 to 9 stay empty, and the charges land in field 10. A plain item ends
            // with 11 fields, below the 13 that mark an emitter; an emitter has 14, the last one
            // empty.
            text += std::string(EmptyFieldsAfterWeb + 1, ',');
            if (cell.isEmit) text += fmt::format("{},{},{},", cell.emitCount, cell.emitCdTime2, cell.emitCdTime);
            text += '|';
        }
    Ox::DataPersist::setString(Key, std::move(text));
    Ox::DataPersist::save();
}

void MapState::load() {
    init();
    reset();
    for (const std::string& part : Engine::splitNonEmpty(Ox::DataPersist::getString(Key), "|")) {
        const std::vector<std::string> fields = Engine::split(part, ',');
        const std::vector<std::string> coord = Engine::split(fields[0], '^');
        if (fields.size() < 3 || coord.size() != 2) continue;
        const auto x = Engine::tryParseInt(coord[0]);
        const auto y = Engine::tryParseInt(coord[1]);
        // The row is checked before its length is asked for, so a record outside the present board
        // is skipped without indexing past the grid.
        if (!x || !y || *y < 0 || *y >= static_cast<int>(data.size()) || *x < 0 ||
            *x >= static_cast<int>(data[*y].size()))
            continue;
        CellData& cell = data[*y][*x];
        cell.idEntity = fields[1];
        cell.spiderWeb = fields[2] == "1";
        if (fields.size() < EmitterFields) continue;
        // A charge count that is not a number leaves the record's present value.
        cell.emitCount = Engine::tryParseInt(fields[10]).value_or(cell.emitCount);
        cell.emitCdTime2 = fields[11];
        cell.emitCdTime = fields[12];
    }
}

} // namespace GameMerge
