// Where the shared boxes, toasts and conversations stand in the active scene.
#pragma once

#include "Engine/scene/Node.h"

namespace Common {

namespace SceneLayers {
/// A mode names its layer as it builds its UI root; that holds for as long as the node lives.
void setPopupLayer(Engine::NodeRef layer);
/// The named layer, or else the canvas.
Engine::NodeRef popupLayer();
/// The scene's root "Canvas".
Engine::NodeRef canvas();
} // namespace SceneLayers

/// A canvas follows the shape of the screen by itself, so this only reports.
namespace ScreenAdaptation {
/// Whether the side of the screen that the canvas is matched to has changed since the last call.
bool exe();
inline void startRealtime() {}
} // namespace ScreenAdaptation

} // namespace Common
