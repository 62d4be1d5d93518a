// The cells that an article covers.
#pragma once

#include <span>
#include <vector>

#include "GameSim/world/map/Vertex.h"

namespace GameSim {

struct Article;

struct ComOccupiedTile {
    /// Relative to `coordOrig`.
    std::vector<Vec2i> offset;
    Vec2i coordOrig{0};
    std::vector<Ref<Vertex>> vertices;
};

namespace TileObstacleHelper {
/// Blocks or frees the cells under the article's present position, and notes them in its `occupiedTile`.
void set(Article& article, bool val);
std::vector<Ref<Vertex>> set(Vec2i coord, std::span<const Vec2i> offsetCoords, bool val);
/// Offsets without a walkable cell are skipped.
std::vector<Ref<Vertex>> getTiles(Vec2i coord, std::span<const Vec2i> offsetCoords);
} // namespace TileObstacleHelper

} // namespace GameSim
