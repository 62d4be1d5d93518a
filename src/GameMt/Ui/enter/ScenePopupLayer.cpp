/*
 * Chooses the popup parent afresh on each call: the HUD's popup root while the "Game" scene is
 * active and that root exists, otherwise the shared layer.
 */
#include "GameMt/Ui/enter/ScenePopupLayer.h"

#include "Common/scene/SceneLayers.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/view/UiMain.h"

namespace GameMt::ScenePopupLayer {

namespace {
constexpr const char* LevelScene = "Game";
}

Engine::NodeRef get() {
    if (Engine::Scenes::activeName() == LevelScene) {
        if (const Engine::NodeRef& layer = Ui::UiMain::ins().popup.root) return layer;
    }
    return Common::SceneLayers::popupLayer();
}

} // namespace GameMt::ScenePopupLayer
