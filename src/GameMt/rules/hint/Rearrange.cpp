/*
 * Shuffles by swapping cells between pieces, so the set of occupied cells never changes.
 * `Rearrange::exe` lets `RearrangeRandom::exe` look for an arrangement with a move, then plays the
 * view and reports completion. Each attempt shuffles the result of the one before, not the
 * starting board.
 */
#include "GameMt/rules/hint/Rearrange.h"

#include <utility>
#include <vector>

#include "Common/services/Tracking.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/view/BoardViews.h"

namespace GameMt {

namespace {

std::vector<Entity*> plainPieces() {
    std::vector<Entity*> pieces;
    MapTraversal::allEntities([&](Entity& entity) {
        if (entity.skill.type == SkillType::Base && entity.fall.enabled) pieces.push_back(&entity);
    });
    return pieces;
}

// Both cells are taken before the first bind, which moves `a` off its own.
void exchange(Entity& a, Entity& b) {
    if (&a == &b) return;
    Cell& cellA = *a.cell;
    Cell& cellB = *b.cell;
    EntityCellRelation::bind(a, cellB);
    EntityCellRelation::bind(b, cellA);
}

} // namespace

void RearrangeRandom::random() {
    std::vector<Entity*> pieces = plainPieces();
    const int n = static_cast<int>(pieces.size());
    for (int i = 0; i < n; ++i) exchange(*pieces[i], *pieces[RndLogic::ins().range(0, n)]);
}

bool RearrangeRandom::exe() {
    std::vector<std::pair<Entity*, Cell*>> before;
    for (Entity* piece : plainPieces()) before.emplace_back(piece, piece->cell);
    for (int attempt = 0; attempt < maxTries; ++attempt) {
        random();
        if (!HintCalc::ins().exe().empty()) return true;
    }
    // The pieces still fill the same cells, so binding each to its recorded one restores the
    // board.
    for (const auto& [piece, cell] : before) EntityCellRelation::bind(*piece, *cell);
    HintCalc::ins().exe();
    return false;
}

bool Rearrange::exe() {
    if (!RearrangeRandom::exe()) return false;
    Common::Tracking::ins().ev("Mt_Logic", "PropUse", "Rearrange");
    const BoardViews& views = BoardViews::ins();
    if (views.hintStop) views.hintStop();
    const auto done = [] {
        if (onComplete) onComplete();
    };
    // Without a view `onComplete` runs before this function returns.
    if (views.rearrange)
        views.rearrange(done);
    else
        done();
    return true;
}

} // namespace GameMt
