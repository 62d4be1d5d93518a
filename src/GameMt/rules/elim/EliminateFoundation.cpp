/*
 * Resolves all matches of one search in a single call. Each match first offers its pieces to the
 * firing queues, then either becomes a special through `Combine` or is hit plainly by `eliminate`.
 * `onComplete` is called once per pass, at once unless a special was formed.
 */
#include "GameMt/rules/elim/EliminateFoundation.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/attack/Sputter.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/Combine.h"
#include "GameMt/rules/match/MatchFind.h"
#include "GameMt/view/HitViews.h"

namespace GameMt {

std::function<void(bool matched)> EliminateFoundation::onComplete;
int EliminateFoundation::counter = 0;

namespace {

void complete(bool matched) {
    // The hook may bind itself anew while it runs.
    if (const auto done = EliminateFoundation::onComplete) done(matched);
}

} // namespace

void EliminateFoundation::exe() {
    // The finder's list is shared, and the hits below may search again: this copy is the point.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<MatchFindRetItem> matches = MatchFind::exe();
    if (matches.empty()) {
        complete(false);
        return;
    }
    bool formed = false;
    for (const MatchFindRetItem& match : matches) {
        // Comes first because both branches below may take the pieces off their cells, and the
        // queues need them still in place.
        handleSkill(match.cells);
        if (Combine::exe(match)) {
            formed = true;
        } else {
            eliminate(match.cells);
            // Raised after the sound has played: three plain matches from 0 play indexes 0, 1 and
            // 2. A match that forms a special does not advance it.
            ++counter;
        }
    }
    // The glides run side by side, so one wait covers them however many specials formed.
    if (formed)
        Engine::after({}, Combine::glideSeconds, [] { complete(true); });
    else
        complete(true);
}

void EliminateFoundation::handleSkill(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells) ActivateCombine::exe(*cell);
}

void EliminateFoundation::eliminate(const std::vector<Cell*>& cells) {
    const int batch = IdGen::ins().get();
    if (HitViews::ins().matchSound) HitViews::ins().matchSound(counter);
    const Sputter::Handler splash = [batch](Cell& cell) { Attack::exe(&cell, {AttackType::SputterMatch, batch}); };
    // All splashes go out before the first direct hit, while the cells still hold the pieces that
    // `Sputter` is given.
    for (Cell* cell : cells) Sputter::exe(*cell, cell->entity, splash);
    // The piece is looked up again because a splash may have emptied the cell; such a cell gets no
    // direct hit.
    for (Cell* cell : cells)
        if (cell->entity) Attack::exe(cell);
}

void EliminateFoundation::resetCounter() { counter = 0; }

} // namespace GameMt
