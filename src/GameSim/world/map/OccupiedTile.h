// The cells that an article covers, and marking them blocked while it stands.
#pragma once

#include <span>
#include <vector>

#include "GameSim/world/map/Vertex.h"

#include "Engine/scene/Node.h"

namespace GameSim {

/// On an article's root.
class ComOccupiedTile : public Engine::Copyable<ComOccupiedTile> {
public:
    /// The footprint: cells relative to the one under the article. Floors and walls have none.
    std::vector<Vec2i> offset;
    /// The cell under the article when it was last marked.
    Vec2i coordOrig{0};
    /// What it marked, which is all that removing it may free.
    std::vector<VertexRef> vertices;
};

namespace TileObstacleHelper {
/// Blocks or frees the cells under an article's root, from its present position and its `ComOccupiedTile`. Freeing
/// frees only the cells that the last blocking marked.
void set(Engine::Node& articleRoot, bool val);
std::vector<VertexRef> set(Vec2i coord, std::span<const Vec2i> offsetCoords, bool val);
/// Offsets without a walkable cell are skipped.
void getTiles(Vec2i coord, std::span<const Vec2i> offsetCoords, std::vector<Vertex*>& ret);
} // namespace TileObstacleHelper

} // namespace GameSim
