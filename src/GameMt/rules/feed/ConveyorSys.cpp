/*
 * Moves the pieces on every belt one place along, at most once per call of `setEnabledOnce`.
 * `update` uses up that request and calls `onComplete` in either case: after the glide when belts
 * moved, at once otherwise.
 */
#include "GameMt/rules/feed/ConveyorSys.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/SettleViews.h"

namespace GameMt {

namespace {
/// The belt's glide, and a little more before the next round looks for matches.
constexpr float shiftSeconds = 0.3f;

void complete() {
    if (ConveyorSys::onComplete) ConveyorSys::onComplete();
}
} // namespace

Engine::Action ConveyorSys::onComplete;
bool ConveyorSys::trigger = false;

void ConveyorSys::setEnabledOnce() { trigger = true; }

void ConveyorSys::update() {
    const std::vector<Conveyor>& belts = ConveyorMgr::ins().data;
    const bool shifts = trigger && !belts.empty();
    // Cleared even when there are no belts, and before the hook can run, so that a request made
    // inside the hook is kept.
    trigger = false;
    if (!shifts) {
        complete();
        return;
    }
    for (const Conveyor& belt : belts) handle(belt);
    Engine::after(MapNode::ins().root, shiftSeconds, complete);
}

void ConveyorSys::handle(const Conveyor& belt) {
    if (belt.elems.empty()) return;
    // All pieces are lifted before any is set down, so none is overwritten. Empty places stay in
    // the list as null to keep the indexes aligned: 1, empty, 3 becomes 3, 1, empty.
    std::vector<Entity*> taken;
    for (const ConveyorElem& elem : belt.elems) {
        Entity* entity = elem.cell->entity;
        if (entity) EntityCellRelation::unbind(*entity);
        taken.push_back(entity);
    }
    // The last piece wraps round to the front; on a belt of one cell it returns to its own place.
    if (taken.back()) EntityCellRelation::bind(*taken.back(), *belt.elems.front().cell);
    for (size_t i = 0; i + 1 < taken.size(); ++i)
        if (taken[i]) EntityCellRelation::bind(*taken[i], *belt.elems[i + 1].cell);
    if (SettleViews::ins().conveyor) SettleViews::ins().conveyor(belt);
}

} // namespace GameMt
