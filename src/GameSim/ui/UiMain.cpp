#include "GameSim/ui/UiMain.h"

#include <memory>

#include "Common/config/CfgGeneral.h"
#include "Common/dialogue/Dialogue.h"
#include "Common/scene/SceneLayers.h"
#include "Engine/scene/Scenes.h"

namespace GameSim {
namespace {

constexpr const char* SceneName = "GameSim";

std::unique_ptr<UiMain>& instance() {
    static auto ui = std::make_unique<UiMain>();
    return ui;
}

} // namespace

UiMain& UiMain::ins() { return *instance(); }

UiMain& UiMain::create() {
    instance() = std::make_unique<UiMain>();
    ins().init();
    return ins();
}

void UiMain::init() {
    root = Engine::Scenes::find("Canvas/Ui");
    bubble = root->find("Bubble");
    interactive = root->find("Interactive");
    Common::SceneLayers::setPopupLayer(root);
    Home::Dialogue::layers[SceneName] = [] { return ins().root; };
    if (NodeRef hud = root->tryFind("Border")) border.init(root);
    if (root->tryFind("Barrage")) barrage.init(root);
    if (Common::CfgGeneral::ins().isShowDebugBtn) Engine::notify(createDebugOverlay);
}

} // namespace GameSim
