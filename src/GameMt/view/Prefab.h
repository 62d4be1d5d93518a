// The level's shared template tree of small pieces (tiles, borders, corners, lights, shadows, coins), copied from by
// relative path, and the effect templates that the rules look up by name.
#pragma once

#include <map>
#include <string>

#include "Engine/scene/Node.h"

namespace GameMt {

struct Prefab {
    static constexpr const char* Path = "Game/General/Prefab";

    static Prefab& ins() {
        static Prefab prefab;
        return prefab;
    }

    /// Loads `root` again; every level start does.
    void init();
    /// Empties `kv`, then adds every grandchild of `node` under its own name, in order.
    static void initKv(const Engine::NodeRef& node, std::map<std::string, Engine::NodeRef>& kv);
    /// A copy of the descendant at `path` under `parent`; none while the tree has no such piece.
    Engine::NodeRef copy(const std::string& path, const Engine::NodeRef& parent) const;

    /// Never in a scene; none while the content has no tree.
    Engine::NodeRef root;
    /// Effect templates by name, filled only by `initKv`: the level names its effects by resource path.
    std::map<std::string, Engine::NodeRef> effect;
};

} // namespace GameMt
