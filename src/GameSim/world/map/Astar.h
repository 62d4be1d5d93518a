// Path finding over the walkable graph.
#pragma once

#include <vector>

#include "GameSim/world/map/Vertex.h"

namespace GameSim {

/// Its estimate is the Manhattan distance, which makes people head straight for their goal: a path is quick to find
/// but need not be the shortest. It keeps its marks in the vertices, so one graph must have one search object.
class Astar {
public:
    static constexpr int NoLimit = -1;

    /// Whether `end` was reached with at most `extractMax` vertices taken. The path is then the chain of `parent`
    /// links from `end`, until the next search.
    bool exe(Vertex& start, Vertex& end, int extractMax = NoLimit);
    /// Wipes the marks of the last search. It must be called before the vertices go.
    void reset();

private:
    Vertex& extract();
    void expand(Vertex& v, const Vertex& end);
    static bool relax(Vertex& from, Vertex& neighbour, float cost);

    std::vector<Vertex*> queue;
    std::vector<Vertex*> visited;
};

} // namespace GameSim
