// Moves scene objects under other parents for a while, and puts them back where they were.
#pragma once

#include <utility>
#include <vector>

#include "Engine/scene/Node.h"

namespace Ox {

class ParentSwitch {
public:
    /// `go` must have a parent. Switching it again records the parent it has then, in place of the earlier one.
    void Switch(const Engine::NodeRef& go, const Engine::NodeRef& goParent);
    /// Every switched object back under its recorded parent, in its place in the world; then forgets them.
    void Restore();
    void Clear();

private:
    std::vector<std::pair<Engine::NodeRef, Engine::NodeRef>> m_parents;
};

} // namespace Ox
