/*
 * Keeps three lock counts on a cell's main piece, for matching, swapping and falling. update
 * recounts them from the cell's upper layers, while fix and unfix add or take away one lock's
 * share. Both ways read the same table by skill type.
 */
#include "GameMt/rules/board/LockLower.h"

#include "GameMt/rules/board/Map.h"

namespace GameMt {

void LockLower::update() {
    MapTraversal::allCells([](Cell& cell) { update(cell); });
}

namespace {

struct LockCounts {
    int match = 0, swap = 0, fall = 0;
};

LockCounts countsOf(SkillType type) {
    switch (type) {
    case SkillType::LockLower_SwapMatchFall: return {1, 1, 1};
    case SkillType::LockLower_SwapFall: return {0, 1, 1};
    case SkillType::LockLower_SwapMatch: return {1, 1, 0};
    default: return {};
    }
}

void addCounts(Entity& piece, LockCounts counts, int sign) {
    piece.match.lockCount += sign * counts.match;
    piece.swap.lockCount += sign * counts.swap;
    piece.fall.lockCount += sign * counts.fall;
}

void addCountsBelow(SkillType type, const Entity& lock, int sign) {
    if (lock.cell && lock.cell->entity) addCounts(*lock.cell->entity, countsOf(type), sign);
}

} // namespace

void LockLower::update(Cell& cell) {
    if (!cell.entity) return;
    Entity& piece = *cell.entity;
    // Zeroing first lets the recount be repeated. A live SwapFall and a live SwapMatch lock
    // together give match 1, swap 2, fall 1.
    piece.match.lockCount = piece.swap.lockCount = piece.fall.lockCount = 0;
    for (const Entity* lock : cell.entityLayers)
        if (lock->life.isAlive()) addCounts(piece, countsOf(lock->skill.type), 1);
}

void LockLowerCount::fix(SkillType type, const Entity& lock) { addCountsBelow(type, lock, 1); }

// Needs the lock's cell still set: once the lock is unbound, nothing is subtracted.
void LockLowerCount::unfix(SkillType type, const Entity& lock) { addCountsBelow(type, lock, -1); }

} // namespace GameMt
