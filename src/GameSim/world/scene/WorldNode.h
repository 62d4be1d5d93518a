// The layers of the restaurant world, found once per entry of the scene.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"

namespace GameSim {

struct WorldNode {
    static WorldNode& ins();
    /// Points at the nodes of the scene that was just built: "Canvas/World" and its layers.
    void init();

    Engine::NodeRef root;
    /// Holds everything that is sorted by depth: people, and the furniture that stands on the floor.
    Engine::NodeRef ground;
    /// The flat layers under it, lowest first.
    std::vector<Engine::NodeRef> floor;
};

} // namespace GameSim
