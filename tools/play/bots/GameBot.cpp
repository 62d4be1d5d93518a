#include "play/bots/GameBot.h"

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"

namespace Play {

std::optional<Vec2> GameBot::cellCenter(Vec2i cell) const {
    const GameMt::Cell* found = GameMt::MapHelper::getCell(cell.x, cell.y);
    const NodeRef& layer = GameMt::MapNode::ins().entityLayer0;
    if (!found || !layer) return std::nullopt;
    return Vec2(layer->toWorld(found->presentation.localPos));
}

} // namespace Play
