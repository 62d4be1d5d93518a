/*
 * Runs a best-first search over the graph's vertices, keeping its working state in the vertices
 * themselves. A search first wipes the marks of the one before, then takes the open vertex of
 * least cost plus estimate and relaxes its neighbours, until the goal is taken, the list runs dry
 * or the limit is used up. Costs and parent links stay in place afterwards for the caller to read.
 */
#include "GameSim/world/map/Astar.h"

#include <algorithm>
#include <cstdlib>

#include "GameSim/world/map/WalkMap.h"

namespace GameSim {

bool Astar::exe(Vertex& start, Vertex& goal, int extractMax) {
    reset();
    // Set only after the reset, which compares the old value to learn whether the remembered
    // vertices still exist.
    graphGeneration = Graph::ins().generation;
    end = &goal;
    extractCount = extractMax;
    start.cost = 0;
    start.visited = true;
    start.isOpen = true;
    visited.push_back(&start);
    queue.push_back(&start);
    while (!queue.empty()) {
        Vertex& v = extract();
        if (&v == end) return true;
        // With a limit of 3 the counter reads 3, 2, 1 at this test, so a third vertex that is not
        // the goal ends the search unexpanded.
        if (extractCount != NoLimit && extractCount-- == 1) break;
        expand(v);
    }
    return false;
}

void Astar::reset() {
    // Vertices of a map that has been let go are gone with it.
    if (graphGeneration == Graph::ins().generation) {
        for (Vertex* v : visited) {
            v->cost = Vertex::Unreached;
            v->parent = nullptr;
            v->visited = false;
            v->isOpen = false;
        }
    }
    queue.clear();
    visited.clear();
    extracted.clear();
    end = nullptr;
}

Vertex& Astar::extract() {
    auto best = queue.begin();
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if ((*it)->heuristic < (*best)->heuristic) best = it;
    Vertex& v = **best;
    queue.erase(best);
    v.isOpen = false;
    extracted.push_back(&v);
    return v;
}

void Astar::expand(Vertex& v) {
    for (const Edge& edge : v.edges) {
        Vertex& w = *edge.destination;
        // The goal gets no exemption: when blocked it is reached only if it is also the start.
        if (w.isObstacle) continue;
        if (!w.visited) {
            w.visited = true;
            w.isOpen = true;
            visited.push_back(&w);
            queue.push_back(&w);
            // Must precede the relaxing below, which adds the estimate to the priority.
            estimated(w);
        }
        // A vertex already taken goes back on the list when a cheaper way turns up, which can
        // happen because one diagonal step costs 1.414 but is estimated at 2. One still open just
        // has its priority changed in place, as the list is unsorted.
        if (relax(v, w, edge.weight) && !w.isOpen) {
            w.isOpen = true;
            queue.push_back(&w);
        }
    }
}

bool Astar::relax(Vertex& vertex, Vertex& neighbour, float cost) {
    const float through = vertex.cost + cost;
    if (neighbour.cost <= through) return false;
    neighbour.cost = through;
    neighbour.parent = &vertex;
    neighbour.heuristic = through + neighbour.estimated;
    return true;
}

void Astar::estimated(Vertex& v) const {
    v.estimated = static_cast<float>(std::abs(end->coord.x - v.coord.x) + std::abs(end->coord.y - v.coord.y));
}

void Astar::heuristic(Vertex& v) const { v.heuristic = v.cost + v.estimated; }

} // namespace GameSim
