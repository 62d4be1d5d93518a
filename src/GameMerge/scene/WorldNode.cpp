/*
 * Keeps the scene's nodes in two process-wide objects; `init` must run again for each newly loaded
 * scene, before anything uses them.
 */
#include "GameMerge/scene/WorldNode.h"

#include "Engine/scene/Scenes.h"

namespace GameMerge {

WorldNode& WorldNode::ins() {
    static WorldNode worldNode;
    return worldNode;
}

void WorldNode::init() {
    // The other two nodes are looked up below `root`, so it comes first.
    root = Engine::Scenes::find("Canvas/World");
    bg = root->find("Map/bg");
    entity = root->find("Map/Entity");
}

Prefab& Prefab::ins() {
    static Prefab prefab;
    return prefab;
}

void Prefab::init() { root = Engine::Scenes::find("Canvas/Prefab"); }

} // namespace GameMerge
