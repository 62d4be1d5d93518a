/*
 * Orders scene nodes in depth by giving them a z taken from a topological sort. Articles and roles
 * are registered once; each periodic pass then refreshes the roles' rects, sorts all the entries
 * and writes the depths. The rects are in cells of a grid finer than the one roles walk on.
 */
#include "GameSim/world/depth/OcclusionCtrl.h"

#include <algorithm>

#include "GameSim/world/map/OccupiedTile.h"

#include "Engine/tween/Tween.h"

namespace GameSim::OcclusionCtrl {
namespace {

using TopologicalSort::Vertex;

/// The depth grid splits each walkable cell five times each way.
constexpr int FineSteps = 5;
constexpr float FineWidth = static_cast<float>(TileMap::tileWidth) / FineSteps;
constexpr float FineHeight = static_cast<float>(TileMap::tileHeight) / FineSteps;

struct Lists {
    // Owns the entries; the other lists hold bare pointers to them. Each entry has its own
    // allocation, so its address stays the same as the vector grows.
    std::vector<std::unique_ptr<Vertex>> all;
    std::vector<Vertex*> roles;
    std::vector<Vertex*> order;
    /// The entries as the sort takes them.
    std::vector<Vertex*> walk;
};

Lists& lists() {
    static Lists held;
    return held;
}

Vec2i fineCell(const Engine::Node& trans) {
    const Engine::Vec3 at = trans.position();
    return IsometricCoordConvert::positionToCoord(FineWidth, FineHeight, static_cast<int>(at.x),
                                                  static_cast<int>(at.y));
}

bool registered(const Engine::NodeRef& trans) {
    return std::ranges::any_of(lists().all, [&](const auto& v) { return v->item.trans == trans; });
}

} // namespace

std::vector<std::unique_ptr<Vertex>>& vertices() { return lists().all; }

std::vector<Vertex*>& vertices2() { return lists().roles; }

std::vector<Vertex*>& ret() { return lists().order; }

void start() { Engine::every({}, SortPeriodSeconds, exe); }

void exe() {
    update();
    Lists& held = lists();
    held.walk.clear();
    for (const auto& v : held.all) held.walk.push_back(v.get());
    TopologicalSort::exe(held.walk, held.order);
    sortRender(held.order);
}

void update() {
    auto& roles = lists().roles;
    // Runs from the back, because remove shortens this same list and a lower index is still in
    // range afterwards.
    for (size_t i = roles.size(); i-- > 0;) {
        Vertex* v = roles[i];
        if (!v->item.trans) {
            remove(v->item.trans);
            continue;
        }
        const Vec2i cell = fineCell(*v->item.trans);
        // A role at fine cell (10, 7) gets 9, 6, 2, 2. Articles are not refreshed here and keep
        // the rect computed in addArticle.
        v->item.rect = {cell.x - 1, cell.y - 1, 2, 2};
    }
}

void sortRender(const std::vector<Vertex*>& list) {
    // A later place in the order means a further DepthStep of z; an entry whose node has gone
    // still uses up its place.
    for (size_t i = 0; i < list.size(); ++i)
        if (const Engine::NodeRef& trans = list[i]->item.trans) trans->setZ(static_cast<float>(i) * DepthStep);
}

void addArticle(const Engine::NodeRef& trans, DepthRule method) {
    if (registered(trans)) return;
    const Vec2i origin = fineCell(*trans);
    std::vector<Vec2i> cells;
    // Offsets count walkable cells, so they are scaled by 5: from origin (10, 10), an offset of
    // (1, 0) gives (15, 10).
    if (const auto tiles = trans->tryGet<ComOccupiedTile>())
        for (const Vec2i offset : tiles->offset) cells.push_back(origin + offset * FineSteps);
    // A wall or a hanging covers no cell; it is sorted as a point where it stands.
    if (cells.empty()) cells.push_back(origin);
    auto& v = lists().all.emplace_back(std::make_unique<Vertex>());
    v->item = {CoordHelper::getBoundingRect(cells), trans, method, false};
}

void addRole(const Engine::NodeRef& trans) {
    if (registered(trans)) return;
    auto& v = lists().all.emplace_back(std::make_unique<Vertex>());
    // The rect stays empty until update fills it, which exe does before each sort.
    v->item = {{}, trans, DepthRule::Plain, true};
    lists().roles.push_back(v.get());
}

void remove(const Engine::NodeRef& trans) {
    Lists& held = lists();
    const auto found = std::ranges::find_if(held.all, [&](const auto& v) { return v->item.trans == trans; });
    if (found == held.all.end()) return;
    Vertex* gone = found->get();
    // The bare pointers are dropped before the entry is freed. The walk list is left alone, since
    // exe refills it before reading it.
    std::erase(held.roles, gone);
    std::erase(held.order, gone);
    held.all.erase(found);
}

void clear() {
    Lists& held = lists();
    held.roles.clear();
    held.order.clear();
    held.walk.clear();
    // Freed last, once the three pointer lists are empty.
    held.all.clear();
}

} // namespace GameSim::OcclusionCtrl
