/*
 * Moves pieces through portals in two layers. The rules side rebinds the piece from the entry cell
 * to the exit cell at once; the view side then plays the jump with tweens, so the picture lags
 * behind the board. Nothing in the rules waits for the animation. The carried pieces are gathered
 * in one shared list that the next update clears.
 */
#include "GameMt/rules/feed/PortalSys.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"

namespace GameMt {

namespace {
std::vector<Entity*> list;
}

const std::vector<Entity*>& PortalSys::update() {
    list.clear();
    // Portals act one after another on the live board: if one's exit is a later one's entry, the
    // same piece can be carried twice in one update and is then listed twice.
    for (const std::unique_ptr<Portal>& portal : PortalMgr::ins().data) handleProtal(*portal);
    return list;
}

bool PortalSys::handleProtal(const Portal& portal) {
    if (!portal.cell1 || !portal.cell2) return false;
    Entity* entity = portal.cell1->entity;
    if (!entity || !entity->fall.enabled || portal.cell2->entity) return false;
    // The piece leaves the entry cell before it takes the exit, so it is never bound to both.
    EntityCellRelation::unbind(*entity);
    EntityCellRelation::bind(*entity, *portal.cell2);
    list.push_back(entity);
    presentation(portal, *entity);
    return true;
}

namespace {
/// Each half of the jump: sinking into the entry, rising out of the exit.
constexpr float sinkSeconds = 0.05f;
// Timing of the glow: full brightness for 0.5 seconds, then 0.5 seconds of fading to an alpha of
// 0.4.
constexpr float litSeconds = 0.5f;
constexpr float dimSeconds = 0.5f;
constexpr float dimAlpha = 0.4f;
} // namespace

void PortalSys::presentation(const Portal& portal, const Entity& entity) {
    presentationMove(portal, entity);
    presentationPort(portal.presentation.port1);
    presentationPort(portal.presentation.port2);
}

void PortalSys::presentationMove(const Portal& portal, const Entity& entity) {
    const Engine::NodeRef& view = entity.presentation.root;
    const Engine::NodeRef& entry = portal.presentation.port1.mask;
    const Engine::NodeRef& exit = portal.presentation.port2.mask;
    const Engine::NodeRef& entryCell = portal.cell1->presentation.root;
    const Engine::NodeRef& exitCell = portal.cell2->presentation.root;
    if (!view || !entry || !exit || !entryCell || !exitCell) return;
    const Engine::Vec3 tile(0.0f, float(MapInfo::tileHeight), 0.0f);

    // Movement still running from the fall would pull against the jump, so it is stopped before
    // the view is placed.
    Engine::killTweens(view);
    view->setParent(entry, Engine::Keep::World);
    view->setWorldPosition(entryCell->worldPosition());
    // Copied now, because the last step runs after this call has returned and captures values, not
    // the portal.
    const Engine::Vec3 exitPos = portal.cell2->presentation.localPos;
    Engine::sequence(view)
        .then(Engine::moveBy(view, -tile, sinkSeconds))
        .call([view, exit, exitCell, tile] {
            view->setParent(exit, Engine::Keep::World);
            view->setWorldPosition(exitCell->worldPosition());
            // Starts one tile above the exit cell, so that the following move down by one tile
            // ends exactly on it.
            view->setPosition(view->position() + tile);
        })
        .then(Engine::moveBy(view, -tile, sinkSeconds))
        .call([view, exitPos] {
            // Back on the common layer once the jump is over, 0.1 seconds after it began, at the
            // exit cell's own local position.
            view->setParent(MapNode::ins().entityLayer0, Engine::Keep::World);
            view->setPosition(exitPos);
        });
}

void PortalSys::presentationPort(const PortalPresentation::Port& port) {
    if (!port.root) return;
    // A second piece soon after the first restarts the glow instead of being dimmed by the earlier
    // fade.
    Engine::killTweens(port.root);
    port.root->alpha = 1.0f;
    Engine::sequence(port.root).wait(litSeconds).then(Engine::fadeTo(port.root, dimAlpha, dimSeconds));
}

} // namespace GameMt
