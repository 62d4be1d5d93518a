// The board's scene nodes, under which its views are drawn by layer.
#pragma once

#include <vector>

#include "Engine/scene/Component.h"

namespace GameMt {

struct MapNode {
    static MapNode& ins();

    /// "Canvas/World/Board".
    Engine::NodeRef root;
    Engine::NodeRef bg, hint, effectFloor, effect, effect2;
    /// "Entity", and its child "0" for the main pieces.
    Engine::NodeRef entityRoot, entityLayer0;
    /// The children "1", "2", ... and "-1", "-2", ... of "Entity", as far as they go.
    std::vector<Engine::NodeRef> entityLayers, entityLayersNegative;
};

namespace MapNodeInit {
/// Finds the nodes in the active scene; throws when one is missing.
void exe();
} // namespace MapNodeInit

} // namespace GameMt
