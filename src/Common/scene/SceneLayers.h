// Where the shared boxes stand in the active scene. A mode that has a layer of its own for them names it.
#pragma once

#include "Engine/scene/Node.h"

namespace Common::SceneLayers {

/// A mode names its layer as it builds its UI root; that holds for as long as the node lives.
void setPopupLayer(Engine::NodeRef layer);
/// The named layer while it lives, or else the canvas.
Engine::NodeRef popupLayer();
/// The scene's root "Canvas".
Engine::NodeRef canvas();

} // namespace Common::SceneLayers
