// The shared root under which a network service keeps its objects across scene loads.
#pragma once

#include <string_view>

#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"

namespace Ox {

/// The scene root of this name, or a new one kept across scene loads.
inline Engine::NodeRef ServiceRoot(std::string_view name) {
    for (const Engine::NodeRef& each : Engine::Scenes::roots())
        if (each->name == name) return each;
    Engine::NodeRef root = Engine::Node::create(std::string(name));
    Engine::Scenes::keep(root);
    return root;
}

} // namespace Ox
