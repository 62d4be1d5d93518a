// The layers of the restaurant world.
#pragma once

#include <vector>

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

struct WorldNode {
    static WorldNode& ins();
    /// Points at the nodes of the scene that was just built.
    void init();

    NodeRef root;
    /// Holds everything that is sorted by depth: people, and furniture that stands.
    NodeRef ground;
    /// The flat layers under it, lowest first.
    std::vector<NodeRef> floor;
};

} // namespace GameSim
