// What the merge board's file costs: the save that follows every drop, production and sale, and the restore of a
// start, on a board full of the shipped items with emitters among them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/config/CfgEntity.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/scene/WorldNode.h"
#include "play/Driver.h"

namespace fs = std::filesystem;
using namespace GameMerge;

namespace {

/// The merge scene on a data folder of its own for as long as the process runs, every cell holding an item.
class FullBoard {
public:
    FullBoard() : folder(makeFolder()) {
        Play::Setup setup;
        setup.game.scene = "GameMerge";
        setup.game.dataFolder = folder.string();
        driver = std::make_unique<Play::Driver>(setup);
        driver->wait(1);
        auto row = CfgEntity::data.begin();
        MapTraversal::allCells([&](Cell& cell) {
            if (cell.entity) return;
            if (++row == CfgEntity::data.end()) row = CfgEntity::data.begin();
            const EntityPtr e = EntityFactory::create(row->first);
            e->presentation.root->setParent(WorldNode::ins().entity);
            EntityPlace::exeInstant(e, cell);
        });
        MapPersist::save();
    }
    ~FullBoard() {
        driver.reset();
        fs::remove_all(folder);
    }

    /// Empties the board and lets the views go.
    void clear() const {
        MapTraversal::allEntities([](const EntityPtr& e) { EntityPool::destroy(e); });
        driver->frame();
    }

private:
    static fs::path makeFolder() {
        std::string pattern = (fs::temp_directory_path() / "bistro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder for the benchmark");
        return pattern;
    }

    fs::path folder;
    std::unique_ptr<Play::Driver> driver;
};

const FullBoard& fullBoard() {
    static const FullBoard board;
    return board;
}

void MergeBoardSave(benchmark::State& state) {
    fullBoard();
    for (auto _ : state) MapPersist::save();
}
BENCHMARK(MergeBoardSave)->Unit(benchmark::kMillisecond);

void MergeBoardRestore(benchmark::State& state) {
    const FullBoard& board = fullBoard();
    for (auto _ : state) {
        state.PauseTiming();
        board.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(MapPersist::load());
    }
    int items = 0;
    MapTraversal::allEntities([&](const EntityPtr&) { ++items; });
    state.counters["items"] = items;
}
BENCHMARK(MergeBoardRestore)->Unit(benchmark::kMillisecond);

} // namespace
