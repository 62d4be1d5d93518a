#include "GameMt/view/touch/BoardRest.h"

#include "Engine/scene/Node.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/move/TilePlace.h"

namespace GameMt {

namespace {

/// Board units: well under a pixel, yet above the rounding of a glide that has landed.
constexpr float RestTolerance = 0.01f;

bool still(const Entity& e, const Cell& cell, bool mainPiece) {
    const Engine::NodeRef& view = e.presentation.root;
    if (!view || !view->isShown()) return true;
    // A piece that dropped in is handed back to the piece layer when it arrives.
    if (mainPiece && view->parent() != MapNode::ins().entityLayer0) return false;
    const Engine::Vec3 home = view->parent()->toLocal(TilePlace::world(cell));
    if (glm::distance(Engine::Vec2(view->position()), Engine::Vec2(home)) > RestTolerance) return false;
    const Engine::NodeRef& picture = e.presentation.main;
    return !picture || glm::length(Engine::Vec2(picture->position())) <= RestTolerance;
}

} // namespace

bool BoardRest::exe() {
    bool atRest = true;
    MapTraversal::allCellsWhile([&atRest](Cell& cell) {
        if (const Entity* e = cell.entity; e && e->cell == &cell && !e->cellsExpanded && e->life.isAlive())
            atRest = still(*e, cell, true);
        for (const auto* layer : {&cell.entityLayers, &cell.entityLayersNegative})
            for (const Entity* e : *layer) atRest = atRest && still(*e, cell, false);
        return atRest;
    });
    return atRest;
}

} // namespace GameMt
