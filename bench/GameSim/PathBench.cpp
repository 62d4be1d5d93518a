// What a walk's path costs: a search from one end of the restaurant's street to the far corner of its kitchen, on the
// shipped map.
#include <benchmark/benchmark.h>

#include <functional>

#include "GameSim/world/map/Astar.h"
#include "GameSim/world/map/WalkMap.h"

#include "Engine/Components.h"
#include "Engine/platform/Files.h"
#include "Engine/render/TileMap.h"
#include "Engine/scene/NodeBuilder.h"

using namespace Engine;

namespace {

/// The walkable map of the restaurant scene, the first tile map of the shipped scene file.
const Element& tileMapOf(const Element& element) {
    for (const Element& child : element.children) {
        if (child.tag == "tileMap") return child;
        const Element& found = tileMapOf(child);
        if (!found.tag.empty()) return found;
    }
    static const Element none;
    return none;
}

struct ShippedMap {
    ShippedMap() {
        registerEngineComponents();
        const Element scene = shippedMarkup().load(Files::shippedFolder() / "scenes/GameSim.xml");
        world = Node::create("World");
        const NodeRef map = Node::create("PathFinding", world);
        buildNode(*map, tileMapOf(scene));
        GameSim::TileMapLoader2::load(*map->get<TileMap>(), *world);
        GameSim::GraphGen2::exe();
    }
    /// The graph is process-wide: a scene started after this benchmark must find it empty, as a new scene would.
    ~ShippedMap() {
        GameSim::VertexMgr::ins().clear();
        GameSim::Graph::ins().clear();
        world->destroy();
    }

    NodeRef world;
};

void PathAcrossTheMap(benchmark::State& state) {
    const ShippedMap shipped;
    // The search keeps its marks in the vertices, so every run goes through the one object, as the game's walks do.
    GameSim::Astar astar;
    GameSim::Vertex& streetEnd = *GameSim::VertexFind::coord(-13, -4);
    GameSim::Vertex& kitchenCorner = *GameSim::VertexFind::coord(8, 13);
    for (auto _ : state) benchmark::DoNotOptimize(astar.exe(streetEnd, kitchenCorner));
    if (!astar.exe(streetEnd, kitchenCorner)) state.SkipWithError("the shipped map has no path across it");
    state.counters["cells"] = static_cast<double>(GameSim::Graph::ins().vertexes.size());
    state.counters["visited"] = static_cast<double>(astar.visited.size());
}

} // namespace

BENCHMARK(PathAcrossTheMap)->Unit(benchmark::kMicrosecond);
