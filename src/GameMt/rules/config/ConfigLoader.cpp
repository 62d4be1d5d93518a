/*
 * Reads four workbooks into the shared tables that the rules and the guide use. exe runs the loads
 * once, and each load turns rows into records of its own table. Within the gameplay workbook the
 * order counts, since the match priorities refer to shapes by name and keep pointers to them.
 */
#include "GameMt/rules/config/ConfigLoader.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "GameMt/rules/config/CfgEntity.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/view/GuideData.h"
#include "Ox/table/SimpleParsers.h"

namespace GameMt {

namespace {

constexpr const char* EntityFile = "config/game/entity.xml";
constexpr const char* GameplayFile = "config/game/gameplay.xml";
constexpr const char* GuideFile = "config/game/guide.xml";
constexpr const char* PropBlockFile = "config/game/prop_blockade.xml";

Coord coordOf(const std::string& text) {
    const std::vector<std::string> parts = Engine::split(text, ',');
    if (parts.size() != 2) throw Engine::ParseError("\"" + text + "\" is no cell x,y");
    return {Engine::parseInt(parts[0]), Engine::parseInt(parts[1])};
}

/// Cells "x,y" between line breaks or "|"; an item without a comma is ignored.
std::vector<Coord> cellsOf(const std::string& text) {
    std::vector<Coord> cells;
    // "3,4|5,4" gives the cells (3, 4) and (5, 4), in the order of the text, which matters for an
    // operation order.
    Ox::SimpleStringKvParser::parse(text, {"\n", "|"}, ",", [&](const std::string& x, const std::string& y) {
        cells.push_back({Engine::parseInt(x), Engine::parseInt(y)});
    });
    return cells;
}

void combinationRule(const Ox::Workbook& book) {
    std::vector<CombinationRule::Item>& rules = CombinationRule::ins().data;
    rules.clear();
    for (const Ox::Record& row : book.list("CombinationRule")) {
        CombinationRule::Item& rule = rules.emplace_back();
        if (row.filled("ShapeType")) rule.shapeType = row.text("ShapeType");
        rule.matchId = row.text("matchId");
        rule.entityId = row.text("entityId");
    }
}

void shape(const Ox::Workbook& book) {
    MgrShape& mgr = MgrShape::ins();
    // The groups in matchPriority point into this map, so they dangle from here until
    // shapeMatchPriority has rebuilt them.
    mgr.shapes.clear();
    for (const Ox::Record& row : book.list("Shape")) {
        Shape shape{row.text("ShapeType"), row.parse("shape", ShapeParser::parse)};
        if (row.filled("CoordTranslate")) {
            const std::vector<int> offset = row.integers("CoordTranslate");
            if (offset.size() != 2) row.fail("CoordTranslate", "an offset is two numbers dx,dy");
            // Moves the whole shape relative to the origin that the drawing gave it, before the
            // shape is stored.
            ShapeHelper::coordTranslate(shape.coords, {offset[0], offset[1]});
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is noticed.
        if (!mgr.shapes.emplace(shape.type, shape).second) row.fail("ShapeType", "a second shape of this name");
    }
}

void shapeMatchPriority(const Ox::Workbook& book) {
    MgrShape& mgr = MgrShape::ins();
    mgr.matchPriority.clear();
    for (const Ox::Record& row : book.list("ShapeMatchPriority")) {
        std::vector<const Shape*>& group = mgr.matchPriority.emplace_back();
        for (const std::string& name : row.list("ShapeTypeList")) {
            const auto found = mgr.shapes.find(name);
            if (found == mgr.shapes.end()) row.fail("ShapeTypeList", "\"" + name + "\" is no shape");
            // The address of the map's own entry is stored, not of a copy; the order of names in
            // the row is the order within the group.
            group.push_back(&found->second);
        }
    }
}

void passTargetRule(const Ox::Workbook& book) {
    PassTargetRule& rules = PassTargetRule::ins();
    for (const Ox::Record& row : book.list("PassTargetRule")) {
        // Both directions are filled from one row: a to x and b to x give redirect a = x and b =
        // x, and redirect2 x = {a, b}. Neither is cleared first.
        rules.redirect[row.text("id")] = row.text("redirect");
        rules.redirect2[row.text("redirect")].insert(row.text("id"));
    }
}

GuideData::Item guideStep(const Ox::Record& row) {
    GuideData::Item step;
    step.cellShield = row.parse("CellShield", cellsOf);
    if (row.filled("CellAnim_Coord")) step.cellAnim_Coord = row.parse("CellAnim_Coord", coordOf);
    step.cellAnim_AnimId = row.text("CellAnim_AnimId", "");
    if (row.filled("CellOperationOrder")) step.cellOperationOrder = row.parse("CellOperationOrder", cellsOf);
    if (row.filled("DescrText")) {
        step.descr = row.text("DescrText");
        // A description needs its coordinate and offset too; they are read only when there is a
        // text.
        step.descrCoord = row.parse("DescrCoord", coordOf);
        const Coord offset = row.parse("DescrPosOffset", coordOf);
        step.descrPosOffset = {float(offset.x), float(offset.y)};
    }
    if (row.filled("PropIndex")) {
        step.propIdx = row.integer("PropIndex");
        step.propDescr = row.text("PropDescr");
    }
    step.clickClear = row.flag("ClickClear", false);
    return step;
}

} // namespace

std::vector<Coord> ShapeParser::parse(std::string_view text) {
    std::vector<Coord> coords;
    // The first line is y = 0 and each further one lies below it, so y goes negative. "11" above
    // "01" gives (0, 0), (1, 0) and (1, -1).
    int y = 0;
    for (const std::string& line : Engine::splitNonEmpty(text, "\n")) {
        int x = 0;
        for (const char c : line) {
            // Characters other than 0 and 1 take up no column, so spaces may separate the digits.
            // Empty lines likewise take up no row.
            if (c != '0' && c != '1') continue;
            if (c == '1') coords.push_back({x, y});
            ++x;
        }
        --y;
    }
    return coords;
}

void ShapeHelper::coordTranslate(std::vector<Coord>& coords, Coord offset) {
    for (Coord& coord : coords) coord = coord + offset;
}

void ConfigLoader::exe() {
    if (isExe) return;
    // Set before the loads, so a call after one that threw returns at once and does not try again.
    isExe = true;
    Engine::Log::info("Game.ConfigLoader.exe 1");
    entity();
    gameplay();
    guide();
    propUnlock();
}

void ConfigLoader::entity() {
    Ox::RecordMap& items = CfgEntity::ins().items;
    items.clear();
    // The old rows are gone before the file is read; if loading throws, the table stays empty.
    items = Ox::Workbook::load(EntityFile).map("Entity");
}

void ConfigLoader::gameplay() {
    const Ox::Workbook book = Ox::Workbook::load(GameplayFile);
    combinationRule(book);
    shape(book);
    shapeMatchPriority(book);
    passTargetRule(book);
}

void ConfigLoader::guide() {
    auto& levels = GuideData::ins().data;
    // Steps are keyed by level id and then by stepElapsed. A later row with the same pair replaces
    // the earlier one.
    for (const Ox::Record& row : Ox::Workbook::load(GuideFile).list("Guide"))
        levels[row.text("id")][row.integer("stepElapsed")] = guideStep(row);
}

void ConfigLoader::propUnlock() {
    auto& blocks = CfgPropBlock::ins().data;
    // The id cell names a prop type, looked up in PropTypeNames; when a type occurs twice, the
    // last row's LevelIndex stands.
    for (const Ox::Record& row : Ox::Workbook::load(PropBlockFile).list("Blockade"))
        blocks[row.choice<PropType>("id", PropTypeNames)] = row.integer("LevelIndex");
}

} // namespace GameMt
