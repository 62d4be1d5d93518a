/*
 * Writes the board to XML and builds it up again, either from that file or from the workbook of
 * the first board. Both ways put items down through `place` and cover them through `web`. A saved
 * entry first passes the checks in `restoreEntry`; a fault there throws and costs only that entry,
 * while an unreadable time or count only warns and falls back.
 */
#include "GameMerge/save/MapPersist.h"

#include <fmt/core.h>

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapInfo.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/emit/Emit.h"
#include "GameMerge/emit/EmitStateAnim.h"
#include "GameMerge/scene/WorldNode.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/XmlFile.h"
#include "Ox/table/Workbook.h"

namespace GameMerge {

namespace {

// Both the attribute in the board file and the second word of a cell in the first board, as in
// "201_001,SpiderWeb".
constexpr const char* WebMark = "SpiderWeb";
/// A saved count that stands for full charges.
constexpr int FullCount = -1;

/// What makes one entry of the board file unfit to restore.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "3,5" gives column 3 and row 5; "3", "3,5,1" and "a,5" throw.
Engine::Vec2i parseCoord(std::string_view text) {
    const std::vector<std::string> parts = Engine::split(text, ',');
    if (parts.size() != 2) throw BadEntry(fmt::format("the cell \"{}\" is no column,row", text));
    const auto x = Engine::tryParseInt(parts[0]);
    const auto y = Engine::tryParseInt(parts[1]);
    if (!x || !y) throw BadEntry(fmt::format("the cell \"{}\" is no column,row", text));
    return {*x, *y};
}

/// A new item under the board in `cell`.
EntityPtr place(std::string_view id, Cell& cell) {
    EntityPtr e = EntityFactory::create(id);
    e->presentation.root->setParent(WorldNode::ins().entity);
    EntityPlace::exeInstant(e, cell);
    return e;
}

void web(const EntityPtr& e) {
    SpiderWeb::add(e);
    // A webbed emitter shows no ready look.
    EmitStateAnim::update(*e);
}

/// A time that cannot be read counts as `fallback`, with a warning.
Engine::DateTime readTime(pugi::xml_node emit, const char* name, const std::string& id, Engine::DateTime fallback) {
    if (const auto time = Engine::DateTime::parse(emit.attribute(name).value())) return *time;
    Engine::Log::warning("{}: the {} of {} is unreadable: \"{}\"", MapPersist::path(), name, id,
                         emit.attribute(name).value());
    return fallback;
}

void restoreEmit(const EntityPtr& e, pugi::xml_node saved) {
    // The tables may have changed since the save: the item itself stays on the board.
    if (!e->emit) {
        Engine::Log::warning("{}: {} is no emitter any more; its charges are dropped", MapPersist::path(), e->id);
        return;
    }
    ComEmit& emit = *e->emit;
    // `startCd` runs with the saved `cdTime` in place. The saved `cdTime2` is written after it, so
    // it stands whatever `startCd` does to that field.
    emit.cdTime = readTime(saved, "CdTime", e->id, {});
    Emit::startCd(e);
    emit.cdTime2 = readTime(saved, "CdTime2", e->id, Engine::DateTime::now());
    // `FullCount` leaves the count the new item was created with. Other counts are held to the
    // present maximum: with a maximum of 10, a saved 25 becomes 10 and a saved -5 becomes 0.
    const auto count = Engine::tryParseInt(saved.attribute("Count").value());
    if (!count)
        Engine::Log::warning("{}: the charges of {} are unreadable; it keeps full charges", MapPersist::path(), e->id);
    else if (*count != FullCount)
        emit.count.current = std::clamp(*count, 0, emit.count.max);
}

// Every check comes before `place`, so an entry refused by them leaves nothing on the board. Of
// two entries for one cell, the first keeps it.
void restoreEntry(pugi::xml_node entry) {
    const std::string id = entry.attribute("Id").value();
    if (!CfgEntity::find(id)) throw BadEntry(fmt::format("there is no item \"{}\"", id));
    Cell* cell = Map::getCell(parseCoord(entry.attribute("Coord").value()));
    if (!cell) throw BadEntry(fmt::format("the cell \"{}\" is off the board", entry.attribute("Coord").value()));
    if (cell->entity) throw BadEntry(fmt::format("the cell \"{}\" is taken", entry.attribute("Coord").value()));
    const EntityPtr e = place(id, *cell);
    if (const pugi::xml_node emit = entry.child("Emit")) restoreEmit(e, emit);
    // pugixml gives an empty text for a missing attribute, and any other text counts as a web. The
    // web comes after the charges because `web` updates the emitter look.
    if (*entry.attribute(WebMark).value()) web(e);
}

} // namespace

std::string MapPersist::path() { return Ox::PathHelper::GetPersistentDataPath() + "/user/merge_map.xml"; }

void MapPersist::save() {
    Ox::XmlFile::save(path(), [](pugi::xml_node root) {
        MapTraversal::allEntities([&](const EntityPtr& e) {
            pugi::xml_node entry = root.append_child("Entity");
            entry.append_attribute("Id") = e->id.c_str();
            entry.append_attribute("Coord") = fmt::format("{},{}", e->cell->coord.x, e->cell->coord.y).c_str();
            if (e->isWebbed()) entry.append_attribute(WebMark) = "true";
            // Leaves only this item's callback; the walk goes on to the next item.
            if (!e->emit) return;
            pugi::xml_node emit = entry.append_child("Emit");
            emit.append_attribute("CdTime") = e->emit->cdTime.toString().c_str();
            emit.append_attribute("CdTime2") = e->emit->cdTime2.toString().c_str();
            emit.append_attribute("Count") = e->emit->count.current;
        });
    });
}

bool MapPersist::load() {
    // The result speaks for the file, not its entries: a readable file whose entries are all
    // skipped still counts as loaded, and the scene then lays out no first board.
    return Ox::XmlFile::load(path(), [](pugi::xml_node root) {
        for (pugi::xml_node entry : root.children("Entity")) {
            try {
                restoreEntry(entry);
            } catch (const std::exception& problem) {
                Engine::Log::warning("{}: an item is left out: {}", path(), problem.what());
            }
        }
    });
}

void MapStateInitial::exe() {
    // Grid rows 3 to 11 hold the board from its top row down; grid columns 2 to 8 hold its columns from the left.
    constexpr int BottomRow = 11;
    constexpr int LeftColumn = 2;
    const Ox::Workbook book = Ox::Workbook::load(Path);
    const Ox::Grid& grid = book.grid("Main");
    // Row 11 must exist, so the sheet needs at least 12 rows, and a board 7 wide needs 9 columns.
    if (grid.size() <= BottomRow || grid[0].size() < LeftColumn + MapInfo::mapWidth)
        throw Ox::TableError(book.where("Main") + ": the board needs rows up to 11 and columns up to 8");
    for (int y = 0; y < MapInfo::mapHeight; ++y) {
        for (int x = 0; x < MapInfo::mapWidth; ++x) {
            // Board row 0 is the bottom one: y 0 reads grid row 11 and y 8 reads grid row 3.
            const std::vector<std::string> parts = Engine::splitNonEmpty(grid[BottomRow - y][LeftColumn + x], ",");
            std::vector<std::string> trimmed;
            for (const std::string& part : parts)
                if (const auto bare = Engine::trim(part); !bare.empty()) trimmed.emplace_back(bare);
            if (trimmed.empty()) continue;
            const EntityPtr e = place(trimmed[0], *Map::getCell({x, y}));
            if (trimmed.size() > 1 && trimmed[1] == WebMark) web(e);
        }
    }
}

} // namespace GameMerge
