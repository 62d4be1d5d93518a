/*
 * Sorts special pieces by skill type into three process-wide queues; nothing fires here. Every
 * public entry that sets off a piece ends in `activate`, and the entries differ only in the flags
 * that shut out bombs or rainbows. The `Cell` forms first refuse a cell whose layers block hits.
 */
#include "GameMt/rules/elim/ActivateCombine.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"
#include "GameMt/view/HitViews.h"

namespace GameMt {

// Compares by address in a linear search, so the vector keeps both the order and the uniqueness.
bool SpecialQueue::add(Entity& entity) {
    if (std::ranges::find(data, &entity) != data.end()) return false;
    data.push_back(&entity);
    return true;
}

MgrBomb& MgrBomb::ins() {
    static MgrBomb queue;
    return queue;
}

MgrGun& MgrGun::ins() {
    static MgrGun queue;
    return queue;
}

MgrRainbow& MgrRainbow::ins() {
    static MgrRainbow queue;
    return queue;
}

namespace {

/// The queue of the piece's firing system among those allowed, or null.
SpecialQueue* queueOf(const Entity& entity, bool bombs, bool rainbows) {
    switch (entity.skill.type) {
    case SkillType::BombH:
    case SkillType::BombV:
    case SkillType::BombCross:
    case SkillType::BombArea: return bombs ? &MgrBomb::ins() : nullptr;
    case SkillType::Flyer: return &MgrGun::ins();
    case SkillType::Rainbow: return rainbows ? &MgrRainbow::ins() : nullptr;
    default: return nullptr;
    }
}

bool activate(Entity* entity, bool bombs, bool rainbows) {
    if (!entity) return false;
    SpecialQueue* queue = queueOf(*entity, bombs, rainbows);
    if (!queue) return false;
    // The view hook runs only on the first activation. A piece caught by two matches is queued and
    // shown once, yet both calls return true, so neither caller treats it as an ordinary piece.
    if (queue->add(*entity) && HitViews::ins().activate) HitViews::ins().activate(*entity);
    return true;
}

} // namespace

bool ActivateCombine::exe(Cell& cell) { return !hasBlock(cell) && exe(cell.entity); }

bool ActivateCombine::exe(Entity* entity) { return activate(entity, true, true); }

bool ActivateCombine::excludeBomb(Cell& cell) { return !hasBlock(cell) && excludeBomb(cell.entity); }

bool ActivateCombine::excludeBomb(Entity* entity) { return activate(entity, false, true); }

bool ActivateCombine::excludeRainbow(Entity* entity) { return activate(entity, true, false); }

bool ActivateCombine::hasBlock(const Cell& cell) {
    // Looks at the layers only; a cell without layers is never blocked.
    return std::ranges::any_of(cell.entityLayers, [](const Entity* entity) { return entity->life.canBlockHurt; });
}

} // namespace GameMt
