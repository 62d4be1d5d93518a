/*
 * Finds the possible moves by trying them. Each cell with a piece is swapped with its right and
 * upper neighbours, the shapes are matched around both ends, and the swap is taken back; special
 * pieces that can be tapped are added as hints of a single cell. The finished list is sorted so
 * that plain matches lead. A search changes the board while it runs, so the board must belong to
 * it alone.
 */
#include "GameMt/rules/hint/HintCalc.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/match/MatchFind.h"
#include "GameMt/rules/swap/Swap.h"

namespace GameMt {

namespace {

/// The match of the plain pieces that a hint names.
constexpr size_t plainMatchSize = 3;

bool tappable(SkillType skill) {
    using enum SkillType;
    switch (skill) {
    case BombH:
    case BombV:
    case BombCross:
    case BombArea:
    case Flyer:
    case Rainbow: return true;
    default: return false;
    }
}

/// At most one hint per priority group, the last group first, for the match that forms at `at`.
void matchesAt(const Map& map, Coord at, Cell* from, Cell* to, std::vector<HintCalcRetItem>& out) {
    const auto& groups = MgrShape::ins().matchPriority;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        for (const Shape* shape : *group) {
            // The result is tested for null and its cells are copied into the hint, which
            // therefore does not depend on the matcher's own list.
            const std::vector<Cell*>* cells = ShapeMatch::exe2(map, at, shape->coords);
            if (!cells) continue;
            HintCalcRetItem& hint = out.emplace_back(HintCalcRetItem{.from = from, .to = to, .shapeCoords = *cells});
            // Read while the trial swap is in place, so these are the pieces that would form the
            // match.
            for (const Cell* cell : *cells) hint.entities.push_back(cell->entity);
            break;
        }
}

} // namespace

HintCalc& HintCalc::ins() {
    static HintCalc calc;
    return calc;
}

const std::vector<HintCalcRetItem>& HintCalc::exe() {
    result = search(Map::ins());
    return result;
}

std::vector<HintCalcRetItem> HintCalc::search(Map& map) {
    std::vector<HintCalcRetItem> found;
    for (const auto& row : map.data)
        for (const auto& cell : row) {
            if (!cell->entity) continue;
            const Coord c = cell->coord;
            // Right and up are enough: the left and lower pairs are met from the neighbour's side,
            // so each pair is tried once.
            for (const Coord next : {c + Coord::Right, c + Coord::Up}) {
                const Cell* neighbour = MapHelper::getCell(map, next);
                if (neighbour && neighbour->entity) exe1(map, c, next, found);
            }
            combine(*cell, found);
        }
    HintSort::exe(found);
    return found;
}

void HintCalc::exe1(Map& map, Coord c1, Coord c2, std::vector<HintCalcRetItem>& out) {
    if (SwapJudge::swappable(map, c1, c2) == SwapJudge::Refused) return;
    Cell* cell1 = MapHelper::getCell(map, c1);
    Cell* cell2 = MapHelper::getCell(map, c2);
    Swap::exe(map, c1, c2);
    // After the swap, the piece now at the first cell came from the second, so the second is the
    // hint's `from`; the next call is the mirror case.
    matchesAt(map, c1, cell2, cell1, out);
    matchesAt(map, c2, cell1, cell2, out);
    // Swapping the same two coordinates again restores the board. Leaving earlier would hand the
    // next trial a changed one.
    Swap::exe(map, c1, c2);
}

// A covered special refuses its tap, so it is no move: counting it would keep a stuck board from its reshuffle.
void HintCalc::combine(Cell& cell, std::vector<HintCalcRetItem>& out) {
    Entity* piece = cell.entity;
    if (!piece || !tappable(piece->skill.type) || ActivateCombine::hasBlock(cell)) return;
    out.push_back({.shapeCoords = {&cell}, .entities = {piece}});
}

void HintSort::exe(std::vector<HintCalcRetItem>& list) {
    // Sizes 4, 3, 5, 3 become 3, 3, 4, 5, with equal classes in their found order.
    std::ranges::stable_partition(
        list, [](const HintCalcRetItem& hint) { return hint.shapeCoords.size() == plainMatchSize; });
}

} // namespace GameMt
