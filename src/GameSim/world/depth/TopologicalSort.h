// Orders overlapping people and furniture from the nearest to the farthest.
#pragma once

#include <vector>

#include "GameSim/world/map/Isometric.h"

#include "Engine/scene/Node.h"

namespace GameSim {

/// How an entry compares with what it overlaps.
enum class DepthRule {
    Plain = 0,
    /// A wall along y: against a person, the y extents decide.
    WallAlongY = 1,
    /// A wall along x: against a person, the x extents decide.
    WallAlongX = 2,
    /// Hangs in front of whatever it overlaps.
    Hanging = 3,
};

namespace TopologicalSort {

struct Vertex {
    struct Item {
        /// On the depth grid, five times finer than the walkable one.
        RectInt rect;
        Engine::NodeRef trans;
        DepthRule method = DepthRule::Plain;
        bool isRole = false;
    };

    Item item;
    /// What this one is drawn in front of, in the order found.
    std::vector<Vertex*> edge;
    /// What is drawn in front of it.
    std::vector<Vertex*> edge2;
};

void exe(std::vector<Vertex*>& vertexes, std::vector<Vertex*>& ret);
void genGraph(std::vector<Vertex*>& vertexes);
/// Nearest first; entries caught in a cycle of precedences are left out.
void topologicalSort(std::vector<Vertex*>& vertexes, std::vector<Vertex*>& ret);
/// Rectangles that only touch overlap.
bool isOverlay(const Vertex& a, const Vertex& b);
/// Whether `a` is drawn in front of `b`.
bool isBehind(const Vertex& a, const Vertex& b);
bool isBehindOverlay(const Vertex& a, const Vertex& b);

} // namespace TopologicalSort

} // namespace GameSim
