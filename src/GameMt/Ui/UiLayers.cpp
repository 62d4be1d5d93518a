#include "GameMt/Ui/UiLayers.h"

#include "Engine/ui/Button.h"

namespace GameMt::Ui {

void UiPopup::init(const Engine::NodeRef& node) {
    root = node->find("Popup");
    root->setActive(true);
}

void UiSkip::init(const Engine::NodeRef& trans) {
    root = trans->find("Skip");
    root->setActive(false);
    for (const auto& button : root->allBelow<Engine::Button>(true)) button->node()->onClick([this] { onClick(); });
}

void UiSkip::show() { root->setActive(true); }

void UiSkip::hide() { root->setActive(false); }

void UiSkip::onClick() {}

void UiSettle::init(const Engine::NodeRef& node) {
    root = node->find("Settle");
    root->setActive(true);
    skip.init(root);
}

} // namespace GameMt::Ui
