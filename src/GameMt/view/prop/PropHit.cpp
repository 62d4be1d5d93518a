/*
 * Gives the props one way to hit a cell, trying activation first and attacking only when that
 * declines, and works out positions, canvas size and tracking for them.
 */
#include "GameMt/view/prop/PropHit.h"

#include "Common/services/Tracking.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/fall/EntityPush.h"
#include "GameMt/view/level/CanvasMgr.h"

namespace GameMt {

void PropHit::exe(Cell& cell) {
    if (!ActivateCombine::exe(cell)) Attack::exe(&cell);
}

void PropHit::exeWithPush(Cell& cell) {
    EntityPush::exe4(cell);
    exe(cell);
}

Engine::Vec3 PropHit::cellPos(const Cell& cell, const Engine::NodeRef& parent) {
    // The stored position is in the board root's frame; going through world space lets `parent`
    // sit anywhere in the scene.
    const Engine::Vec3 world = MapNode::ins().root->toWorld(cell.presentation.localPos);
    return parent->toLocal(world);
}

Engine::Vec2 PropHit::canvasSize() { return CanvasMgr::mainRt->size(); }

void PropHit::track(std::string_view name) { Common::Tracking::ins().ev("Mt_Logic", "PropUse", name); }

} // namespace GameMt
