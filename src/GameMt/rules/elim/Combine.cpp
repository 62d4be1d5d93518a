/*
 * Turns a match into a special piece in two stages. `Combine::exe` picks the kind and the cell,
 * strips and counts the matched pieces, and parks the new piece in `MgrCombineGen`.
 * `CombineGen::exe` later binds the parked pieces to their cells and empties the list.
 */
#include "GameMt/rules/elim/Combine.h"

#include <algorithm>
#include <vector>

#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/attack/Sputter.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/goal/PassTargetCount.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/match/MatchFind.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/HitViews.h"

namespace GameMt {

MgrCombineGen& MgrCombineGen::ins() {
    static MgrCombineGen parked;
    return parked;
}

std::optional<std::string> Combine::getEntityId(const MatchFindRetItem& item) {
    for (const CombinationRule::Item& rule : CombinationRule::ins().data)
        if (rule.shapeType == item.type && rule.matchId == item.matchId) return rule.entityId;
    return std::nullopt;
}

// The first matched cell holding a swapped piece wins. The generator is drawn from only when there
// is none, and then the match must have at least one cell.
Cell* Combine::getPos(const MatchFindRetItem& item) {
    const std::vector<Entity*>& swapped = SwapMemory::ins().data;
    for (Cell* cell : item.cells)
        if (cell->entity && std::ranges::find(swapped, cell->entity) != swapped.end()) return cell;
    return item.cells[RndLogic::ins().range(0, static_cast<int>(item.cells.size()))];
}

bool Combine::exe(const MatchFindRetItem& item) {
    const std::optional<std::string> kind = getEntityId(item);
    // Both refusals come before the first change to the board, so a false leaves the match whole
    // for the caller.
    if (!kind) return false;
    Entity* special = EntityCache::ins().get(*kind);
    if (!special) return false;
    // Chosen before the loop below, which empties the cells by which `getPos` recognises a swapped
    // piece.
    Cell* at = getPos(item);
    // One number for the whole match: a neighbour splashed from two matched cells gets the same
    // batch both times.
    const int batch = IdGen::ins().get();
    const Sputter::Handler splash = [batch](Cell& cell) { Attack::exe(&cell, {AttackType::SputterCombine, batch}); };

    HitViews& views = HitViews::ins();
    std::vector<Entity*> absorbed;
    for (Cell* cell : item.cells) {
        Entity* piece = cell->entity;
        // The piece keeps its cell link for the glide; with the main slot empty the hit reaches the layers only.
        cell->entity = nullptr;
        Attack::exe(cell);
        Sputter::exe(*cell, piece, splash);
        if (!piece) continue;
        PassTargetCount::exe(piece->kindId);
        StarRating::ins().add();
        if (views.starMeter) views.starMeter();
        absorbed.push_back(piece);
    }
    MgrCombineGen::ins().data[special] = at;

    if (views.combine) {
        // With a hook, the view receives the absorbed pieces and nothing here returns them to the
        // cache; without one they go back at once, their cell link cleared first.
        views.combine(absorbed, *special, Engine::Vec2(at->presentation.localPos));
    } else {
        for (Entity* piece : absorbed) {
            piece->cell = nullptr;
            EntityCache::ins().put(*piece);
        }
    }
    return true;
}

void CombineGen::exe() {
    auto& parked = MgrCombineGen::ins().data;
    for (const auto& [special, cell] : parked) EntityCellRelation::bind(*special, *cell);
    // Without this the next round would bind the same pieces again.
    parked.clear();
}

} // namespace GameMt
