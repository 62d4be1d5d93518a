/*
 * Builds the bare clipping node, sized from the map's tile width and height.
 */
#include "GameMt/view/MaskFactory.h"

#include "GameMt/rules/board/Map.h"

namespace GameMt {

Engine::NodeRef MaskFactory::create() {
    Engine::NodeRef mask = Engine::Node::create("Mask");
    mask->setSize({MapInfo::tileWidth, MapInfo::tileHeight});
    mask->clip = true;
    return mask;
}

} // namespace GameMt
