// Where the pre-level popup's own boxes go: the level's popups in a level, the shared layer of any other scene.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMt::ScenePopupLayer {

/// In "Game" the HUD's popup layer; elsewhere the layer that the scene named for the shared boxes.
Engine::NodeRef get();

} // namespace GameMt::ScenePopupLayer
