/*
 * Runs the search on a worker with a private board copy and translates the result back to live
 * cells and pieces on the main thread. A job object shared by both closures carries the data, and
 * a search number tells a current result from an outdated one.
 */
#include "GameMt/rules/hint/HintSearch.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/platform/App.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "Ox/frame/MainThreadCall.h"

namespace GameMt {

namespace {

/// Main thread only: the search whose hand-back is still wanted.
int current = 0;
bool pending = false;

struct Job {
    std::unique_ptr<Map> board;
    // From each copied piece to its live one.
    std::unordered_map<const Entity*, Entity*> originals;
    std::vector<HintCalcRetItem> found;
};

// Cells are matched by coordinate, which copy and live board share.
Cell* liveCell(const Cell* copy) { return copy ? MapHelper::getCell(copy->coord) : nullptr; }

/// The copy's cells and pieces become the live board's.
std::vector<HintCalcRetItem> onLiveBoard(const Job& job) {
    std::vector<HintCalcRetItem> hints;
    for (const HintCalcRetItem& found : job.found) {
        HintCalcRetItem& hint =
            hints.emplace_back(HintCalcRetItem{.from = liveCell(found.from), .to = liveCell(found.to)});
        for (const Cell* cell : found.shapeCoords) hint.shapeCoords.push_back(liveCell(cell));
        for (const Entity* entity : found.entities) hint.entities.push_back(job.originals.at(entity));
    }
    return hints;
}

} // namespace

void HintSearch::start(std::function<void()> onDone) {
    auto job = std::make_shared<Job>();
    job->board = Map::copyMainPieces(job->originals);
    const int search = ++current;
    pending = true;
    Engine::Workers::run([job, search, onDone = std::move(onDone)] {
        job->found = HintCalc::search(*job->board);
        Ox::MainThreadCall::ins().exe([job, search, onDone] {
            // If search 5 is dropped, the number becomes 6 and its late result is discarded; a
            // newer start has the same effect.
            if (search != current || !pending) return;
            // Cleared before the callback, which may itself start a search.
            pending = false;
            HintCalc::ins().result = onLiveBoard(*job);
            if (onDone) onDone();
        });
    });
}

void HintSearch::drop() {
    ++current;
    pending = false;
}

bool HintSearch::running() { return pending; }

} // namespace GameMt
