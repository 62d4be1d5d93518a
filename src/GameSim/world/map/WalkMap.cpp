/*
 * Builds the walkable graph in two passes and answers look-ups into it. The loader scans the tile
 * map, gives the graph a vertex for each walkable tile and files plain pointers to it by key and
 * by area; the generator then links neighbours through those keys, so it has to run second.
 * Look-ups by cell or position go through the same keys, while the nearest vertex is found by
 * walking the whole graph. Blocking a cell later changes no edge.
 */
#include "GameSim/world/map/WalkMap.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "GameMt/rules/Coord.h"
#include "GameSim/world/scene/WorldNode.h"

#include "Engine/render/TileMap.h"

namespace GameSim {

using Engine::Node;
using Engine::Vec3;

Graph& Graph::ins() {
    static Graph graph;
    return graph;
}

void Graph::clear() {
    // `VertexMgr` holds plain pointers to these vertices, so it has to be cleared along with the
    // graph or its look-ups would dangle.
    vertexes.clear();
    ++generation;
}

VertexMgr& VertexMgr::ins() {
    static VertexMgr mgr;
    return mgr;
}

// The comma keeps cells apart: without it (1, 23) and (12, 3) would both read 123.
std::string VertexMgr::key(int x, int y) { return fmt::format("{},{}", x, y); }

void VertexMgr::clear() {
    data.clear();
    shop.clear();
    kitchen.clear();
    street.clear();
    sales.clear();
}

namespace TileMapLoader2 {
namespace {

enum class Area { None, Shop, Kitchen, Sales, Street };

/// The kind of cell a tile paints; `None` makes no vertex.
Area areaOf(std::string_view tile) {
    if (tile == "Shop") return Area::Shop;
    if (tile == "Kitchen") return Area::Kitchen;
    if (tile == "Sales") return Area::Sales;
    // The tile named Empty is walkable street; a cell gets no vertex only when its tile has none
    // of these four names.
    if (tile == "Empty") return Area::Street;
    return Area::None;
}

} // namespace

std::unique_ptr<Vertex> makeVertex(const Engine::TileMap& grid, const Node& parent, int coordX, int coordY) {
    auto vertex = std::make_unique<Vertex>();
    vertex->coord = {coordX, coordY};
    vertex->pos = parent.toLocal(grid.cellCenter({coordX, coordY}));
    vertex->pos.z = 0;
    return vertex;
}

void load(const Engine::TileMap& grid, const Node& parent) {
    VertexMgr& mgr = VertexMgr::ins();
    auto& vertexes = Graph::ins().vertexes;
    const Vec2i from = grid.boundsMin();
    const Vec2i to = grid.boundsMax();
    for (int x = from.x; x < to.x; ++x) {
        for (int y = from.y; y < to.y; ++y) {
            const Area area = areaOf(grid.tileAt({x, y}));
            if (area == Area::None) continue;
            // Each vertex has its own allocation, so the pointers filed below stay valid when the
            // vector grows.
            Vertex* vertex = vertexes.emplace_back(makeVertex(grid, parent, x, y)).get();
            // An existing key keeps its old vertex, so both collections should be empty before a
            // map is loaded.
            mgr.data.emplace(VertexMgr::key(x, y), vertex);
            if (area == Area::Shop) mgr.shop.push_back(vertex);
            if (area == Area::Kitchen) mgr.kitchen.push_back(vertex);
            if (area == Area::Sales) mgr.sales.push_back(vertex);
            // Sales cells are filed twice, here and in their own list, so a random street cell may
            // be a sales spot.
            if (area == Area::Sales || area == Area::Street) mgr.street.push_back(vertex);
        }
    }
}

void exe() {
    const Engine::NodeRef pathFinding = WorldNode::ins().root->find("PathFinding");
    load(*pathFinding->firstBelow<Engine::TileMap>(), *pathFinding->parent());
}

} // namespace TileMapLoader2

namespace GraphGen2 {

void exe() {
    for (const auto& [key, vertex] : VertexMgr::ins().data) {
        // Lets the pass run again without doubling the edges.
        vertex->edges.clear();
        const auto around = GameMt::CoordExpand::exe8Clockwise({vertex->coord.x, vertex->coord.y});
        for (size_t i = 0; i < around.size(); ++i) {
            Vertex* neighbour = VertexFind::coord(around[i].x, around[i].y);
            if (!neighbour) continue;
            // Straight neighbours sit at the even places of the clockwise list.
            vertex->edges.push_back({i % 2 == 0 ? Edge::Straight : Edge::Diagonal, neighbour});
        }
    }
}

} // namespace GraphGen2

namespace VertexFind {

Vertex* coord(Vec2i coord) { return VertexFind::coord(coord.x, coord.y); }

Vertex* coord(int coordX, int coordY) {
    const auto& data = VertexMgr::ins().data;
    const auto found = data.find(VertexMgr::key(coordX, coordY));
    return found == data.end() ? nullptr : found->second;
}

Vec2i posToCoord(Vec3 pos) {
    // Agrees with the loaded coordinates only while the map has cells of this size and the lowest
    // corner of cell (0, 0) lies at the world root's origin. The casts cut toward zero, so (-0.4,
    // 0) counts as (0, 0) and lands in that cell, though it lies just left of it.
    return IsometricCoordConvert::positionToCoord(TileMap::tileWidth, TileMap::tileHeight, static_cast<int>(pos.x),
                                                  static_cast<int>(pos.y));
}

Vertex* pos(Vec3 pos) { return coord(posToCoord(pos)); }

Vertex* nearest(Vec3 pos) {
    Vertex* best = nullptr;
    float bestDistance = 0;
    for (const auto& vertex : Graph::ins().vertexes) {
        // A role's z is its depth order, which says nothing of where it stands.
        const Engine::Vec2 apart = Engine::Vec2(vertex->pos) - Engine::Vec2(pos);
        // The square orders distances as well as the root would: 30 across and 40 up compare as
        // 2500 rather than 50.
        const float distance = glm::dot(apart, apart);
        if (!best || distance < bestDistance) {
            best = vertex.get();
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace VertexFind

} // namespace GameSim
