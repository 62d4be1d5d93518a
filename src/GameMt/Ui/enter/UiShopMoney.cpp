/*
 * Hides the shop's node, then binds the popup to it.
 */
#include "GameMt/Ui/enter/UiShopMoney.h"

namespace GameMt {

void UiShopMoney::init(const Engine::NodeRef& node) {
    root = node->find("ShopMoney");
    root->setActive(false);
    popup.Init(root);
}

} // namespace GameMt
