/*
 * Keeps one shared list of nodes, each with an offset and a z interval, and compares two entries
 * by height.
 */
#include "GameSim/world/depth/spare/ZOrder.h"

#include <algorithm>

#include "Engine/tween/Tween.h"

namespace GameSim {

ZOrder& ZOrder::ins() {
    static ZOrder order;
    return order;
}

void ZOrder::add(const Engine::NodeRef& trans) { list.push_back({trans}); }

void ZOrder::add(const Engine::NodeRef& trans, Engine::Vec3 offset, int zInterval) {
    if (std::ranges::any_of(list, [&](const Item& item) { return item.tar == trans; })) return;
    list.push_back({trans, offset, zInterval > 0 ? zInterval : DefaultZInterval});
}

void ZOrder::remove(const Engine::NodeRef& trans) {
    const auto found = std::ranges::find_if(list, [&](const Item& item) { return item.tar == trans; });
    // The first match alone goes: a node listed twice by the shorter `add` stays listed once.
    if (found != list.end()) list.erase(found);
}

void ZOrder::clear() { list.clear(); }

void ZOrder::start() {
    Engine::every({}, PeriodSeconds, [this] { exe(); });
}

void ZOrder::exe() {}

bool ZOrder::compare(const Item& a, const Item& b) {
    // The offset counts as height: y 10 with offset 5 comes before y 20 with none.
    return a.tar->position().y + a.offset.y < b.tar->position().y + b.offset.y;
}

} // namespace GameSim
