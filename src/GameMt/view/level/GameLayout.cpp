/*
 * Rebuilds the layout of the canvas and of the second marker, then moves the parent of the entity
 * root to the midpoint of both markers.
 */
#include "GameMt/view/level/GameLayout.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/level/CanvasMgr.h"

namespace GameMt {

void GameLayout::exe() {
    const Engine::NodeRef border1 = CanvasMgr::mainRt->find("World/Border1");
    const Engine::NodeRef border2 = CanvasMgr::mainRt->find("World/Border2");
    Engine::Layout::rebuild(CanvasMgr::mainRt);
    Engine::Layout::rebuild(border2);
    // Marker positions are read only after both rebuilds, which may move them.
    const Engine::NodeRef board = MapNode::ins().entityRoot->parent();
    board->setWorldPosition((border1->worldPosition() + border2->worldPosition()) * 0.5f);
}

} // namespace GameMt
