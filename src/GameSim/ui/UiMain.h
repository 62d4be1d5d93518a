// The restaurant's interface root, as far as the world reaches it: the layers that bubbles over people and furniture
// are put in.
#pragma once

#include "Engine/scene/Node.h"

namespace GameSim {

struct UiMain {
    static UiMain& ins();
    /// Finds the layers of the scene that was just built; it must run before any bubble is shown.
    void init();

    /// "Canvas/Ui".
    Engine::NodeRef root;
    /// Bubbles and bars that follow people and furniture; it pans with the world.
    Engine::NodeRef bubble;
    /// A further layer that pans with the world, hidden while a story plays.
    Engine::NodeRef interactive;
};

} // namespace GameSim
