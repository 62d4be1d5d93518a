/*
 * Runs the fall rules to a standstill in one go and queues each piece's moves as tweens, so the
 * board has settled while the views still travel.
 */
#include "GameMt/view/test/FallExperiment.h"

#include <map>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/fall/FallPath.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/rules/feed/Emit.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt::test111 {

namespace {

Engine::Vec3 placeOf(const Cell& cell) { return cell.presentation.localPos; }

} // namespace

void exe3() {
    std::map<Entity*, Engine::Sequence> sequences;
    const auto moveOn = [&](const FallStepRetItem& move) {
        const auto found = sequences.find(move.e);
        // Pieces that did not move in the first step have no sequence, and their later moves are
        // passed over.
        if (found == sequences.end() || !move.e->presentation.root) return;
        found->second.then(Engine::moveTo(move.e->presentation.root, placeOf(*move.cell2), CellSeconds));
    };

    FallStep::ins().exe(Map::ins());
    Emit::ins().exe();
    FallPath path;
    // Only the first step sets delays. The third piece of a path (j = 2) waits 0.24 seconds, and
    // its later moves, chained behind, keep that lag.
    for (const FallPath::Path& moves : path.exe(FallStep::ins().ret)) {
        for (size_t j = 0; j < moves.size(); ++j) {
            const FallStepRetItem& move = moves[j];
            const Engine::NodeRef& view = move.e->presentation.root;
            if (!view) continue;
            sequences.emplace(move.e, Engine::sequence(view)
                                          .wait(static_cast<float>(j) * FollowSeconds)
                                          .then(Engine::moveTo(view, placeOf(*move.cell2), CellSeconds)));
        }
    }
    while (true) {
        // Emitting before each step lets new pieces fall in that step; the loop ends when a step
        // moves nothing.
        Emit::ins().exe();
        const std::vector<FallStepRetItem>& moves = FallStep::ins().exe(Map::ins());
        if (moves.empty()) break;
        for (const FallStepRetItem& move : moves) moveOn(move);
    }
    for (auto& [piece, sequence] : sequences) sequence.call([piece] { EntityAnimPlay::landing(*piece); });
}

} // namespace GameMt::test111
