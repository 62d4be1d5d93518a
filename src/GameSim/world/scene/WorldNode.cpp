/*
 * Looks up the world's nodes by path and keeps them in one shared instance.
 */
#include "GameSim/world/scene/WorldNode.h"

#include <string>

#include "Engine/scene/Scenes.h"

namespace GameSim {

WorldNode& WorldNode::ins() {
    static WorldNode nodes;
    return nodes;
}

void WorldNode::init() {
    root = Engine::Scenes::find("Canvas/World");
    ground = root->find("Ground");
    // The instance outlives a scene, so the layers of the previous one must go first.
    floor.clear();
    for (const char* layer : {"Floor/1", "Floor/2", "Floor/3"}) floor.push_back(root->find(layer));
}

} // namespace GameSim
