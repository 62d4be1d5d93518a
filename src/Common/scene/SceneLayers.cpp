/*
 * Resolves the parent for shared boxes afresh at each call, so a layer that is gone gives way to
 * the canvas.
 */
#include "Common/scene/SceneLayers.h"

#include "Engine/scene/Scenes.h"

namespace Common::SceneLayers {

namespace {
Engine::NodeRef named;
}

void setPopupLayer(Engine::NodeRef layer) { named = std::move(layer); }

Engine::NodeRef popupLayer() { return named ? named : canvas(); }

Engine::NodeRef canvas() { return Engine::Scenes::find("Canvas"); }

} // namespace Common::SceneLayers
