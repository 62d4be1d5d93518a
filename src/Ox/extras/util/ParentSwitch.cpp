/*
 * Records an object's parent before moving it, so that Restore can undo the move.
 */
#include "Ox/extras/util/ParentSwitch.h"

#include <algorithm>

namespace Ox {

void ParentSwitch::Switch(const Engine::NodeRef& go, const Engine::NodeRef& goParent) {
    // One entry per object: after moves from A to B and then to C, Restore puts it back under B.
    const auto known = std::ranges::find(m_parents, go, &std::pair<Engine::NodeRef, Engine::NodeRef>::first);
    if (known != m_parents.end())
        known->second = go->parent();
    else
        m_parents.emplace_back(go, go->parent());
    go->setParent(goParent, Engine::Keep::World);
}

void ParentSwitch::Restore() {
    for (const auto& [go, parent] : m_parents) go->setParent(parent, Engine::Keep::World);
    Clear();
}

void ParentSwitch::Clear() { m_parents.clear(); }

} // namespace Ox
