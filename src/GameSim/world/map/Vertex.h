// One walkable cell, and its ways to its neighbours.
#pragma once

#include <limits>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace GameSim {

using namespace Engine;

struct Vertex;

struct Edge {
    float weight;
    Vertex* destination;
};

/// The vertices of a map live and die together, so they point at each other plainly. Everyone else holds a `Ref`.
struct Vertex : Object {
    static constexpr float Unreached = std::numeric_limits<float>::max();

    Vec2i coord{0};
    /// The centre of the cell in the world root's space.
    Vec3 pos{0};
    /// An article covers it.
    bool isObstacle = false;
    std::vector<Edge> edges;

    // What the last search left here.
    float cost = Unreached;
    float estimated = 0;
    float heuristic = 0;
    Vertex* parent = nullptr;
    bool visited = false;
    bool isOpen = false;
};

} // namespace GameSim
