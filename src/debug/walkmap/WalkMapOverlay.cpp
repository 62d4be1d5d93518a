/*
 * Colours the cells of the tile map below its owner while the debug switch is on and the map has
 * vertices. One path is searched for in the first such frame and kept as coordinates, so `from`
 * and `to` must be loaded by then. Later frames clear the picture and paint areas, path and
 * obstacles in that order, which decides the colour a shared cell ends with.
 */
#include "debug/walkmap/WalkMapOverlay.h"

#include "GameSim/world/map/Astar.h"
#include "GameSim/world/map/WalkMap.h"

#include "Common/config/CfgGeneral.h"

#include "Engine/core/Markup.h"
#include "Engine/render/TileMap.h"
#include "Engine/scene/Node.h"

namespace Bistro::Debug {
namespace {

using Engine::Color;
using Engine::rgba;

const Color HallColor = rgba(240, 96, 77, 110);
const Color KitchenColor = rgba(39, 168, 155, 110);
const Color StreetColor = rgba(255, 246, 229, 120);
const Color SalesColor = rgba(255, 197, 49, 170);
const Color BlockedColor = rgba(107, 61, 34, 200);
const Color PathColor = rgba(42, 112, 24, 210);

void paint(Engine::TileMap& map, const std::vector<GameSim::Vertex*>& area, Color color) {
    for (const GameSim::Vertex* v : area) map.setColor(v->coord, color);
}

} // namespace

void WalkMapOverlay::load(const Engine::Element& element) {
    from = Engine::Vec2i(element.vec2("from"));
    to = Engine::Vec2i(element.vec2("to"));
}

void WalkMapOverlay::update(float) {
    const GameSim::VertexMgr& mgr = GameSim::VertexMgr::ins();
    if (!Common::CfgGeneral::ins().isShowDebugBtn || mgr.data.empty()) return;
    const auto map = owner().firstBelow<Engine::TileMap>();
    if (!searched) {
        searched = true;
        GameSim::Vertex* start = GameSim::VertexFind::coord(from);
        GameSim::Vertex* end = GameSim::VertexFind::coord(to);
        GameSim::Astar search;
        // The parent links lead from the end back to the start, so the path is stored backwards,
        // which makes no difference to colouring. If either end has no vertex or the search fails,
        // the path stays empty and is not tried again.
        if (start && end && search.exe(*start, *end))
            for (const GameSim::Vertex* v = end; v; v = v->parent) path.push_back(v->coord);
        search.reset();
    }
    // Blocking changes as furniture is placed, so the picture is made anew every frame.
    map->clearColors();
    paint(*map, mgr.street, StreetColor);
    paint(*map, mgr.sales, SalesColor);
    paint(*map, mgr.shop, HallColor);
    paint(*map, mgr.kitchen, KitchenColor);
    for (const Engine::Vec2i cell : path) map->setColor(cell, PathColor);
    // Painted last, so that a blocked cell shows even where it lies in an area or on the path.
    for (const auto& v : GameSim::Graph::ins().vertexes)
        if (v->isObstacle) map->setColor(v->coord, BlockedColor);
}

} // namespace Bistro::Debug
