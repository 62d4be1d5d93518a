#include "GameMt/rules/board/LockLower.h"

#include "GameMt/rules/board/Map.h"

namespace GameMt {

void LockLower::update() {
    MapTraversal::allCells([](Cell& cell) { update(cell); });
}

void LockLower::update(Cell& cell) {
    if (!cell.entity) return;
    int match = 0, swap = 0, fall = 0;
    for (const Entity* lock : cell.entityLayers) {
        if (lock->life.isDead()) continue;
        switch (lock->skill.type) {
        case SkillType::LockLower_SwapMatchFall: ++match, ++swap, ++fall; break;
        case SkillType::LockLower_SwapFall: ++swap, ++fall; break;
        case SkillType::LockLower_SwapMatch: ++swap, ++match; break;
        default: break;
        }
    }
    cell.entity->match.lockCount = match;
    cell.entity->swap.lockCount = swap;
    cell.entity->fall.lockCount = fall;
}

} // namespace GameMt
