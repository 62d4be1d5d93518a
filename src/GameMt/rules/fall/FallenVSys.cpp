/*
 * Scans the whole board for `Fallen` pieces that have landed, takes each off its cell and hands it
 * to the view, then calls `onComplete`.
 */
#include "GameMt/rules/fall/FallenVSys.h"

#include <algorithm>

#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/view/SettleViews.h"

namespace GameMt {

Engine::Action FallenVSys::onComplete;

namespace {

bool onPortalEntry(const Cell& cell) {
    return std::ranges::any_of(PortalMgr::ins().data, [&](const auto& portal) { return portal->cell1 == &cell; });
}

// At row 3 a piece has landed only if row 2 holds a `Block` piece; resting on an ordinary piece,
// or over an empty or absent cell, does not count.
bool landed(const Cell& cell) {
    if (cell.coord.y == 0) return true;
    const Cell* below = MapHelper::getCell(cell.coord + Coord::Down);
    return below && below->entity && below->entity->skill.type == SkillType::Block;
}

} // namespace

void FallenVSys::update() {
    MapTraversal::allCells([](Cell& cell) {
        if (cell.entity && cell.entity->skill.type == SkillType::Fallen && !onPortalEntry(cell) && landed(cell))
            collect(*cell.entity);
    });
    // Called even when nothing was collected, since the move continues from here.
    if (onComplete) onComplete();
}

void FallenVSys::collect(Entity& entity) {
    // Frees the cell before the hook runs, so the next fall finds it empty.
    EntityCellRelation::unbind(entity);
    SettleViews& views = SettleViews::ins();
    if (views.collectFly) views.collectFly(entity);
    const auto& sound = entity.presentation.sound;
    if (views.sound && sound && sound->die) views.sound(*sound->die);
}

} // namespace GameMt
