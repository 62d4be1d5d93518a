// What the merge board's file costs: the save that follows every drop, production and sale, and the restore of a
// start, on a board full of the shipped items with emitters among them.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "Engine/scene/Scenes.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/config/CfgEntity.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/scene/WorldNode.h"

using namespace GameMerge;

namespace {

/// The shared game on the merge board, every empty cell given an item of the table in turn.
Play::Driver& fullBoard() {
    Play::Driver& game = benchGame();
    if (Engine::Scenes::activeName() == "GameMerge") return game;
    Engine::Scenes::load("GameMerge");
    game.wait(1);
    auto row = CfgEntity::data.begin();
    MapTraversal::allCells([&](Cell& cell) {
        if (cell.entity) return;
        if (++row == CfgEntity::data.end()) row = CfgEntity::data.begin();
        const EntityPtr e = EntityFactory::create(row->first);
        e->presentation.root->setParent(WorldNode::ins().entity);
        EntityPlace::exeInstant(e, cell);
    });
    MapPersist::save();
    return game;
}

void MergeBoardSave(benchmark::State& state) {
    fullBoard();
    for (auto _ : state) MapPersist::save();
}
BENCHMARK(MergeBoardSave)->Unit(benchmark::kMillisecond);

void MergeBoardRestore(benchmark::State& state) {
    Play::Driver& game = fullBoard();
    for (auto _ : state) {
        state.PauseTiming();
        MapTraversal::allEntities([](const EntityPtr& e) { EntityPool::destroy(e); });
        // The views go at the end of the frame.
        game.frame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(MapPersist::load());
    }
    int items = 0;
    MapTraversal::allEntities([&](const EntityPtr&) { ++items; });
    state.counters["items"] = items;
}
BENCHMARK(MergeBoardRestore)->Unit(benchmark::kMillisecond);

} // namespace
