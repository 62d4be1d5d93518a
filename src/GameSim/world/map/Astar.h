// Path finding over the walkable graph.
#pragma once

#include <vector>

#include "GameSim/world/map/Vertex.h"

namespace GameSim {

/// Its estimate is the Manhattan distance of the grid, which overrates diagonals and so makes people head straight
/// for their goal: a path is quick to find but need not be the shortest. It keeps its marks in the vertices, so all
/// searches over one graph go through one object; its lists keep their room, so a search allocates nothing.
class Astar {
public:
    static constexpr int NoLimit = -1;

    /// Whether `end` was reached with at most `extractMax` vertices taken. The path is then the chain of `parent`
    /// links from `end` back to `start`, readable until the next search; after a failure `end` has no parent.
    bool exe(Vertex& start, Vertex& end, int extractMax = NoLimit);
    /// Wipes the marks of the last search, unless its map has been let go since.
    void reset();
    /// The open entry of least priority, the earliest among equals.
    Vertex& extract();
    void expand(Vertex& v);
    /// Improves `neighbour` through `vertex`, over an edge of weight `cost`; ties keep the first way found.
    bool relax(Vertex& vertex, Vertex& neighbour, float cost);
    void estimated(Vertex& v) const;
    void heuristic(Vertex& v) const;

    /// The open list, in insertion order.
    std::vector<Vertex*> queue;
    Vertex* end = nullptr;
    /// Every vertex this search marked, to be wiped before the next.
    std::vector<Vertex*> visited;
    /// Every vertex taken from the open list, in order: for inspection.
    std::vector<Vertex*> extracted;
    int extractCount = NoLimit;

private:
    int graphGeneration = 0;
};

} // namespace GameSim
