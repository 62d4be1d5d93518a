// The merge scene's nodes that the mode works in, found again at every start.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMerge {

struct WorldNode {
    static WorldNode& ins();
    void init();

    /// "Canvas/World"; also the target of the scene's once-a-second emitter loop.
    Engine::NodeRef root;
    /// The board background, "Map/bg".
    Engine::NodeRef bg;
    /// The parent of every item's view, "Map/Entity".
    Engine::NodeRef entity;
};

struct Prefab {
    static Prefab& ins();
    void init();

    /// "Canvas/Prefab".
    Engine::NodeRef root;
};

} // namespace GameMerge
