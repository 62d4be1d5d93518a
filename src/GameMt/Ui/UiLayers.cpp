#include "GameMt/Ui/UiLayers.h"

#include "Common/scene/SceneLayers.h"
#include "Engine/ui/Button.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/settle/Settle.h"

namespace GameMt::Ui {

void UiPopup::init(const Engine::NodeRef& node) {
    root = node->find("Popup");
    root->setActive(true);
    // The shared boxes opened during a level go here too.
    Common::SceneLayers::setPopupLayer(root);
}

void UiSkip::init(const Engine::NodeRef& trans) {
    root = trans->find("Skip");
    root->setActive(false);
    // Through the HUD of the moment: a released level's HUD is gone, though its scene may still be up.
    for (const auto& button : root->allBelow<Engine::Button>(true))
        button->node()->onClick([] { UiMain::ins().settle.skip.onClick(); });
}

void UiSkip::show() { root->setActive(true); }

void UiSkip::hide() { root->setActive(false); }

void UiSkip::onClick() { Settle::skip(); }

void UiSettle::init(const Engine::NodeRef& node) {
    root = node->find("Settle");
    root->setActive(true);
    skip.init(root);
    congratsTaget.init(root);
    coinAward.init(root);
    congratsPass.init(root);
    money2.init(root->find("Money2"));
    money2.root->setActive(false);
}

} // namespace GameMt::Ui
