/*
 * Turns an article's footprint into blocked cells of the walkable graph and back. Blocking looks
 * up each offset from the cell under the article and records the vertices it found in the
 * article's component; freeing works from that record and not from the position. The path search
 * reads the same flag, so a change counts from its next look at the cell.
 */
#include "GameSim/world/map/OccupiedTile.h"

#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/WalkMap.h"

namespace GameSim {

namespace TileObstacleHelper {

void set(Engine::Node& articleRoot, bool val) {
    ComOccupiedTile& tiles = *articleRoot.get<ComOccupiedTile>();
    if (!val) {
        // Only what this article blocked is its to free; it may have moved since, or stood off the map.
        for (const VertexRef& vertex : tiles.vertices)
            if (vertex) vertex->isObstacle = false;
        tiles.vertices.clear();
    } else {
        tiles.coordOrig = VertexFind::posToCoord(articleRoot.position());
        // This replaces the record, so an article that has been moved must be freed before it is
        // blocked again; otherwise its earlier cells stay blocked with nothing left to free them.
        tiles.vertices = set(tiles.coordOrig, tiles.offset, true);
    }
    DebugDraw::drawObstacle();
}

std::vector<VertexRef> set(Vec2i coord, std::span<const Vec2i> offsetCoords, bool val) {
    std::vector<VertexRef> marked;
    for (const Vec2i offset : offsetCoords) {
        if (Vertex* vertex = VertexFind::coord(coord + offset)) {
            vertex->isObstacle = val;
            marked.emplace_back(vertex);
        }
    }
    return marked;
}

void getTiles(Vec2i coord, std::span<const Vec2i> offsetCoords, std::vector<Vertex*>& ret) {
    ret.clear();
    for (const Vec2i offset : offsetCoords)
        if (Vertex* vertex = VertexFind::coord(coord + offset)) ret.push_back(vertex);
}

} // namespace TileObstacleHelper

} // namespace GameSim
