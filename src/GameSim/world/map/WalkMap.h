// Where people may walk: the graph made from the scene's tile map, its areas, and the look-ups into it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/Vertex.h"

#include "Engine/scene/Node.h"

namespace Engine {
class TileMap;
}

namespace GameSim {

struct Graph {
    static Graph& ins();
    /// Lets the vertices go. A search that still remembers some of them learns it from `generation`.
    void clear();

    /// Owns every vertex of the map, in scan order: x outer, y inner, both ascending.
    std::vector<std::unique_ptr<Vertex>> vertexes;
    /// Counts the maps let go.
    int generation = 0;
};

struct VertexMgr {
    static VertexMgr& ins();
    /// "x,y": decimal, no blanks, negatives with their sign.
    static std::string key(int x, int y);

    /// Empties the five collections; the vertices themselves belong to the graph.
    void clear();

    /// Every vertex by `key`, in scan order.
    tsl::ordered_map<std::string, Vertex*> data;
    /// The dining hall.
    std::vector<Vertex*> shop;
    std::vector<Vertex*> kitchen;
    /// All that is neither hall nor kitchen: the pavement, the road and the sales spots.
    std::vector<Vertex*> street;
    /// Where the salesperson works.
    std::vector<Vertex*> sales;
};

namespace TileMapLoader2 {
/// Makes a vertex for every walkable tile of the world's "PathFinding" map.
void exe();
/// The same for a given map, whose cells are placed in the space of `parent`.
void load(const Engine::TileMap& grid, const Engine::Node& parent);
std::unique_ptr<Vertex> makeVertex(const Engine::TileMap& grid, const Engine::Node& parent, int coordX, int coordY);
} // namespace TileMapLoader2

namespace GraphGen2 {
/// Joins every vertex to each of its eight neighbours that is walkable, corners cut included.
void exe();
} // namespace GraphGen2

/// Positions are in the world root's space. Where there is no walkable cell the result is none. The vertex lives as
/// long as the map: keep a `VertexRef` to hold it beyond the call.
namespace VertexFind {
Vertex* coord(Vec2i coord);
Vertex* coord(int coordX, int coordY);
Vertex* pos(Engine::Vec3 pos);
Vec2i posToCoord(Engine::Vec3 pos);
/// On x and y alone, since z holds a role's depth. Blocked cells count too; the first in scan order wins a tie.
Vertex* nearest(Engine::Vec3 pos);
} // namespace VertexFind

} // namespace GameSim
