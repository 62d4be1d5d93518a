// The developer's boards and timings of `GameMt::Test`, which nothing in the game calls.
#include <fmt/core.h>

#include <map>
#include <string>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/swap/SwapType.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/test/Test.h"

namespace GameMt::Test {

namespace {

constexpr int BlockRow = 4;
constexpr int BlockFirstColumn = 3, BlockLastColumn = 8;
constexpr int EmitterRow = 9;
constexpr int EmitterColumns[] = {3, 4, 5};
constexpr int GridSide = 10;
constexpr const char* TimedTemplate = "Effect/Base/Base_1_Die";
constexpr int TimedLoads = 3;
constexpr int TimedKeys = 1000;

void addPortal(Coord from, Coord to) {
    // The list owns the portal on the heap, so the reference holds even if the list grows.
    Portal& portal = *PortalMgr::ins().data.emplace_back(std::make_unique<Portal>());
    portal.cell1 = MapHelper::getCell(from);
    portal.cell2 = MapHelper::getCell(to);
}

} // namespace

void exe1() {
    for (int x = BlockFirstColumn; x <= BlockLastColumn; ++x) {
        Cell* cell = MapHelper::getCell(x, BlockRow);
        Entity* block = EntityFactory::create("Block");
        if (!cell || !block) continue;
        // With falling switched off the block keeps its row while the cells below it are empty.
        block->fall.enabled = false;
        EntityCellRelation::bind(*block, *cell);
        // A block may have no view; the binding to the cell stands either way.
        if (block->presentation.root) block->presentation.root->setPosition(cell->presentation.localPos);
    }
    for (const int x : EmitterColumns) {
        std::unique_ptr<Emitter>& emitter = Map::ins().emitter.emplace_back(EmitterFactory::create());
        emitter->coord = {x, EmitterRow};
    }
}

// Rows are appended, so `data[y][x]` matches the coordinate {x, y} only if the map was empty
// before: `data[2][5]` is then the cell {5, 2}. On a filled map the new rows come after the old
// ones and the indices no longer agree.
void createMap() {
    std::vector<std::vector<std::unique_ptr<Cell>>>& rows = Map::ins().data;
    for (int y = 0; y < GridSide; ++y) {
        std::vector<std::unique_ptr<Cell>>& row = rows.emplace_back();
        for (int x = 0; x < GridSide; ++x) row.push_back(std::make_unique<Cell>(Cell{.coord = {x, y}}));
    }
}

void exe3() {
    const SwapType swap = SwapTypeJudge::ins().exe(SkillType::BombH, SkillType::Rainbow);
    Engine::Log::info("a row bomb with a rainbow swaps as {}", static_cast<int>(swap));
}

void exe4() {
    addPortal({5, 6}, {5, 4});
    addPortal({9, 6}, {1, 4});
}

void exe5() {}

void forVideo() {}

void exe6() {
    std::string notes;
    // Started once for all three loads, so the figures add up: loads of 5, 1 and 1 milliseconds
    // would read 5, 6 and 7.
    const Engine::Stopwatch loads;
    for (int i = 0; i < TimedLoads; ++i) {
        ResMgr::getGo(TimedTemplate);
        notes += fmt::format("耗时：{}\n", loads.milliseconds());
    }
    std::map<std::string, int> keys;
    // The keys share one long prefix, so a comparison has to read through it before two keys
    // differ.
    for (int i = 0; i < TimedKeys; ++i) keys[fmt::format("{}{}", TimedTemplate, i)] = i;
    const Engine::Stopwatch lookUp;
    // Looks for the last key stored, number 999, so the search succeeds. Formatting the key falls
    // within the measured time.
    [[maybe_unused]] const auto found = keys.find(fmt::format("{}{}", TimedTemplate, TimedKeys - 1));
    notes += fmt::format("耗时：{}\n", lookUp.milliseconds());
    Engine::Log::info("{}", notes);
}

} // namespace GameMt::Test
