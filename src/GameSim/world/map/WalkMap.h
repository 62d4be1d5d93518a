// Where people may walk: the graph made from the scene's tile map, its areas, and the look-ups into it.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/Vertex.h"

namespace Engine {
class Node;
}

namespace GameSim {

struct Graph {
    static Graph& ins();
    /// Owns every vertex, in scan order: x outer, y inner.
    std::vector<std::unique_ptr<Vertex>> vertexes;
};

struct VertexMgr {
    struct CoordHash {
        size_t operator()(Vec2i coord) const { return static_cast<size_t>(coord.x) * 8191 + coord.y; }
    };

    static VertexMgr& ins();
    void clear();

    std::unordered_map<Vec2i, Ref<Vertex>, CoordHash> data;
    /// `shop` is the dining hall; `street` is all that is neither hall nor kitchen, the sales spots included.
    std::vector<Ref<Vertex>> shop, kitchen, street, sales;
};

namespace TileMapLoader2 {
/// Makes a vertex for every walkable tile of the world's "PathFinding" map.
void exe();
} // namespace TileMapLoader2

namespace GraphGen2 {
/// Joins every vertex to its eight neighbours.
void exe();
} // namespace GraphGen2

/// Positions are in the world root's space. Where there is no walkable cell the result is none.
namespace VertexFind {
Ref<Vertex> coord(Vec2i coord);
inline Ref<Vertex> coord(int coordX, int coordY) { return coord({coordX, coordY}); }
Ref<Vertex> pos(Vec2 pos);
Vec2i posToCoord(Vec2 pos);
/// Blocked cells count too.
Ref<Vertex> nearest(Vec2 pos);
/// The cell `offset` cells from the one that a child of the ground layer stands on.
Ref<Vertex> beside(const Node& standing, Vec2i offset);
} // namespace VertexFind

} // namespace GameSim
