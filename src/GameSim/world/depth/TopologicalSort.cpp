/*
 * Builds a graph of who is drawn in front of whom and peels it from the nearest on. `exe` first
 * drops the edges an earlier sort left in the vertices, `genGraph` then notes each precedence at
 * both its ends, and `topologicalSort` uses those edges up while filling `ret`. The vertices stay
 * the caller's and are only pointed to.
 */
#include "GameSim/world/depth/TopologicalSort.h"

#include <algorithm>
#include <deque>

namespace GameSim::TopologicalSort {
namespace {

bool has(const std::vector<Vertex*>& set, const Vertex* v) { return std::ranges::find(set, v) != set.end(); }

} // namespace

bool isOverlay(const Vertex& a, const Vertex& b) {
    const RectInt& ra = a.item.rect;
    const RectInt& rb = b.item.rect;
    return rb.xMax() >= ra.xMin && rb.yMax() >= ra.yMin && ra.xMax() >= rb.xMin && ra.yMax() >= rb.yMin;
}

bool isBehindOverlay(const Vertex& a, const Vertex& b) {
    const RectInt& ra = a.item.rect;
    const RectInt& rb = b.item.rect;
    const DepthRule ma = a.item.method;
    const DepthRule mb = b.item.method;
    const auto wallAgainstRole = [&](DepthRule wall) {
        return (ma == wall && b.item.isRole) || (a.item.isRole && mb == wall);
    };
    if (wallAgainstRole(DepthRule::WallAlongY)) return ra.yMin < rb.yMin || ra.yMax() < rb.yMax();
    if (wallAgainstRole(DepthRule::WallAlongX)) return ra.xMax() < rb.xMax() || ra.xMin < rb.xMin;
    if (ma == DepthRule::Hanging) return true;
    if (mb == DepthRule::Hanging) return false;
    // Lower on screen is nearer.
    return a.item.trans->position().y < b.item.trans->position().y;
}

bool isBehind(const Vertex& a, const Vertex& b) {
    if (isOverlay(a, b)) return isBehindOverlay(a, b);
    const RectInt& ra = a.item.rect;
    const RectInt& rb = b.item.rect;
    // Apart, smaller coordinates are nearer. With `a` at x 0..2 and `b` at x 5..7 in the same
    // rows, `a` gets the precedence; when each is ahead on a different axis, neither does.
    return rb.xMax() >= ra.xMin && rb.yMax() >= ra.yMin;
}

void genGraph(std::vector<Vertex*>& vertexes) {
    for (Vertex* i : vertexes) {
        for (Vertex* j : vertexes) {
            // The overlap rules can say yes both ways, as for a wall along y at 0..9 and a person
            // at 3..5, or for two hanging entries. The edge found first stands, so such a pair
            // makes no cycle of two.
            if (i == j || !isBehind(*i, *j) || has(j->edge, i)) continue;
            i->edge.push_back(j);
            j->edge2.push_back(i);
        }
    }
}

void topologicalSort(std::vector<Vertex*>& vertexes, std::vector<Vertex*>& ret) {
    ret.clear();
    std::deque<Vertex*> ready;
    for (Vertex* v : vertexes)
        if (v->edge2.empty()) ready.push_back(v);
    while (!ready.empty()) {
        Vertex* v = ready.front();
        ready.pop_front();
        ret.push_back(v);
        for (Vertex* w : v->edge) {
            std::erase(w->edge2, v);
            if (w->edge2.empty()) ready.push_back(w);
        }
        v->edge.clear();
    }
}

void exe(std::vector<Vertex*>& vertexes, std::vector<Vertex*>& ret) {
    for (Vertex* v : vertexes) {
        v->edge.clear();
        v->edge2.clear();
    }
    genGraph(vertexes);
    topologicalSort(vertexes, ret);
}

} // namespace GameSim::TopologicalSort
