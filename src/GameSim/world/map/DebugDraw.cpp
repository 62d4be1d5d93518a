/*
 * Recolours tiles of the walkable map from the state of the graph. Blocked cells and paths are
 * drawn only with the switch on and a map present, while the two `draw` overloads need just the
 * map. Drawn path cells are remembered by coordinate, so that clearing can later give them back
 * the colour their vertex calls for.
 */
#include "GameSim/world/map/DebugDraw.h"

#include "GameSim/world/map/WalkMap.h"

namespace GameSim::DebugDraw {
namespace {

bool drawing() { return enabled && tilemap; }

Engine::Color colorOf(const Vertex& vertex) { return vertex.isObstacle ? ObstacleColor : FreeColor; }

} // namespace

void drawObstacle() {
    if (!drawing()) return;
    for (const auto& vertex : Graph::ins().vertexes) tilemap->setColor(vertex->coord, colorOf(*vertex));
}

void drawPath(const Vertex& end) {
    if (!drawing()) return;
    // Stops after the start, the one vertex of the chain without a parent.
    for (const Vertex* at = &end; at; at = at->parent) {
        tilemap->setColor(at->coord, PathColor);
        path.push_back(at->coord);
    }
}

void clearPath() {
    if (!drawing()) return;
    for (const Vec2i cell : path)
        if (const Vertex* vertex = VertexFind::coord(cell)) tilemap->setColor(cell, colorOf(*vertex));
    path.clear();
}

void draw(const std::vector<Vertex*>& vertices) {
    if (!tilemap) return;
    for (const Vertex* vertex : vertices) tilemap->setColor(vertex->coord, MarkedColor);
}

void draw(Vec2i cell, Engine::Color color) {
    if (tilemap) tilemap->setColor(cell, color);
}

void release() {
    enabled = false;
    tilemap = {};
    path.clear();
}

} // namespace GameSim::DebugDraw
