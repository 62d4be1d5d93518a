/*
 * Binds the restaurant's interface to a freshly built scene. It finds the layers, registers the
 * root for popups and dialogue, creates the HUD if the scene has none, and forwards grade changes
 * to the HUD and the attraction tip.
 */
#include "GameSim/ui/UiMain.h"

#include "Common/config/CfgGeneral.h"
#include "Common/dialogue/Dialogue.h"
#include "Common/scene/SceneLayers.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/ui/bubbles/ArticleTips.h"

namespace GameSim {
namespace {

constexpr const char* SceneName = "GameSim";
constexpr const char* HudTemplate = "Game2/Ui/Border";

} // namespace

void UiMain::init() {
    root = Engine::Scenes::find("Canvas/Ui");
    bubble = root->find("Bubble");
    interactive = root->find("Interactive");
    Common::SceneLayers::setPopupLayer(root);
    Home::Dialogue::layers[SceneName] = [] { return ins().root; };
    // The HUD's texts need the language, which is chosen after the scene is built.
    if (!root->tryFind("Border")) {
        const NodeRef hud = Engine::Templates::instantiate(HudTemplate, root);
        hud->name = "Border";
        // Placed directly after the news strip, the HUD draws over it but under the siblings that
        // follow.
        if (const NodeRef barrageStrip = root->tryFind("Barrage"))
            hud->setSiblingIndex(barrageStrip->siblingIndex() + 1);
    }
    border.init(root);
    // The instance and the tip are looked up at each call, so a missing one is skipped.
    StoreGradeUpdater::onChanged = [] {
        if (ins().border.storeGrade.root) ins().border.storeGrade.refresh();
        if (UiTipCustomerAttract::ins) UiTipCustomerAttract::ins->refresh();
    };
    if (Common::CfgGeneral::ins().isShowDebugBtn) Engine::notify(createDebugOverlay);
    clickAnim.init(root);
    if (root->tryFind("Barrage")) barrage.init(root);
}

} // namespace GameSim
