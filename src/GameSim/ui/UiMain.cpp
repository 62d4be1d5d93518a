#include "GameSim/ui/UiMain.h"

#include "Common/scene/SceneLayers.h"

namespace GameSim {

Ref<UiMain> UiMain::create() {
    ins = Scenes::find("Canvas/Ui")->add<UiMain>();
    ins->init();
    return ins;
}

void UiMain::init() {
    Common::SceneLayers::setPopupLayer(root);
    bubble = root->find("Bubble");
    interactive = root->find("Interactive");
    border.init(root);
    notify(createDebugOverlay);
    clickAnim.init(root);
    barrage.init(root);
}

} // namespace GameSim
