// One walkable cell of the restaurant, and its ways to its neighbours.
#pragma once

#include <limits>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace GameSim {

using Engine::Vec2i;
using Engine::Vec3;

struct Vertex;

/// Directed; its reverse twin belongs to the destination.
struct Edge {
    static constexpr float Straight = 1;
    static constexpr float Diagonal = 1.414f;

    float weight = Straight;
    Vertex* destination = nullptr;
};

/// The vertices of a map live and die together with the map, so they point at each other plainly; anything that
/// keeps one beyond a call holds a `Ref`.
struct Vertex : Engine::Object {
    static constexpr float Unreached = std::numeric_limits<float>::max();

    Vec2i coord{0};
    /// The centre of the cell in the world root's space; z is 0.
    Vec3 pos{0};
    /// A placed article covers it. Its edges stay: the search steps around it.
    bool isObstacle = false;
    /// Clockwise from up, the order in which a search expands them.
    std::vector<Edge> edges;

    // What the last search left here; the search owns these.
    float cost = Unreached;
    float estimated = 0;
    float heuristic = 0;
    Vertex* parent = nullptr;
    bool visited = false;
    /// On the search's open list, which spares a walk of the list for every edge.
    bool isOpen = false;
};

using VertexRef = Engine::Ref<Vertex>;

} // namespace GameSim
