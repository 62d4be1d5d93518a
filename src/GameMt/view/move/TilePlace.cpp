/*
 * Reads the world position from the tile's node, else converts the cell's local position through
 * the piece layer, else returns it unconverted.
 */
#include "GameMt/view/move/TilePlace.h"

#include "Engine/scene/Node.h"

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"

namespace GameMt {

Engine::Vec3 TilePlace::world(const Cell& cell) {
    if (cell.presentation.root) return cell.presentation.root->worldPosition();
    const Engine::NodeRef& layer = MapNode::ins().entityLayer0;
    return layer ? layer->toWorld(cell.presentation.localPos) : cell.presentation.localPos;
}

} // namespace GameMt
