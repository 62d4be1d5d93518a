/*
 * Judges whether two pieces may change places, and exchanges them. swappable() only reads the
 * board; when its answer depends on a match, SwapJudge::exe() makes the swap, tests the shapes at
 * both cells and swaps back. That trial runs on the live map, so nothing may act on the board
 * between the two exchanges.
 */
#include "GameMt/rules/swap/Swap.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/match/MatchFind.h"

namespace GameMt {

namespace {

Entity* mainPieceAt(const Map& map, Coord coord) {
    const Cell* cell = MapHelper::getCell(map, coord);
    return cell ? cell->entity : nullptr;
}

bool refuses(const Entity& piece) { return piece.swap.type == ComSwap::Type::Forbidden || piece.swap.lockCount > 0; }

/// What a piece that combines without a match lets its partner's skill do.
int combinedWith(SkillType partner) {
    using enum SkillType;
    switch (partner) {
    case BombH:
    case BombV:
    case BombCross:
    case BombArea:
    case Flyer: return SwapJudge::Allowed;
    default: return SwapJudge::AllowedIfMatch;
    }
}

} // namespace

int SwapJudge::swappable(Coord c1, Coord c2) { return swappable(Map::ins(), c1, c2); }

int SwapJudge::swappable(const Map& map, Coord c1, Coord c2) {
    const Entity* p1 = mainPieceAt(map, c1);
    const Entity* p2 = mainPieceAt(map, c2);
    // Refusal is checked before the type table, so a locked special cannot combine either.
    if (!p1 || !p2 || refuses(*p1) || refuses(*p2)) return Refused;
    if (SwapTypeJudge::ins().exe(p1->skill.type, p2->skill.type) != SwapType::None) return Allowed;
    // When both pieces combine without a match, this line wins and the first piece's skill
    // decides.
    if (p2->swap.type == ComSwap::Type::CombineAndMatch) return combinedWith(p1->skill.type);
    if (p1->swap.type == ComSwap::Type::CombineAndMatch) return combinedWith(p2->skill.type);
    return AllowedIfMatch;
}

bool SwapJudge::exe(Coord c1, Coord c2) {
    const int verdict = swappable(c1, c2);
    if (verdict != AllowedIfMatch) return verdict == Allowed;
    Swap::exe(c1, c2);
    const bool matched = std::ranges::any_of(MgrShape::ins().matchPriority, [&](const auto& group) {
        return std::ranges::any_of(group, [&](const Shape* shape) { return isMatch(c1, c2, shape->coords); });
    });
    // The result is stored first so that the board is restored on a failed match as well as on a
    // found one.
    Swap::exe(c1, c2);
    return matched;
}

bool SwapJudge::isMatch(Coord c1, Coord c2, const std::vector<Coord>& offsets) {
    const Map& map = Map::ins();
    return ShapeMatch::exe2(map, c1, offsets) || ShapeMatch::exe2(map, c2, offsets);
}

bool SwapJudge::isMatch(Coord c, Coord c1, Coord c2) {
    Cell* cells[] = {MapHelper::getCell(c), MapHelper::getCell(c1), MapHelper::getCell(c2)};
    for (const Cell* cell : cells)
        if (!cell) return false;
    return ShapeMatch::isMatch({std::begin(cells), std::end(cells)});
}

bool Swap::exe(Coord c1, Coord c2) { return exe(Map::ins(), c1, c2); }

bool Swap::exe(Map& map, Coord c1, Coord c2) {
    Cell* cell1 = MapHelper::getCell(map, c1);
    Cell* cell2 = MapHelper::getCell(map, c2);
    if (!cell1 || !cell2 || !cell1->entity || !cell2->entity) return false;
    Entity* p1 = cell1->entity;
    Entity* p2 = cell2->entity;
    // Both pieces were read beforehand because the first bind replaces what cell1 holds; reading
    // p1 after it would lose that piece.
    EntityCellRelation::bind(*p2, *cell1);
    EntityCellRelation::bind(*p1, *cell2);
    return true;
}

SwapMemory& SwapMemory::ins() {
    static SwapMemory memory;
    return memory;
}

} // namespace GameMt
