#include "GameMerge/board/MapInfo.h"

namespace GameMerge::CellPosCalc {

using namespace MapInfo;

Engine::Vec2 layout(Engine::Vec2i coord) {
    // In integers first, so the half tile rounds the same way as the grid's width.
    const int x = tileWidth * coord.x + (tileWidthHalf - mapWidth * tileWidth / 2);
    const int y = tileHeight * coord.y + (tileHeightHalf - mapHeight * tileHeight / 2);
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace GameMerge::CellPosCalc
