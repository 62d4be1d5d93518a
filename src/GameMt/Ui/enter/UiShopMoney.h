// A coin-shop popup of the level's UI, ready to be opened, though nothing in the game opens it.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"
#include "Ox/ui/UiPopup.h"

namespace GameMt {

/// One offer of the shop; it has nothing of its own to show yet.
class UiShopItem {};

class UiShopMoney {
public:
    UiShopMoney() = default;
    UiShopMoney(const UiShopMoney&) = delete;
    UiShopMoney& operator=(const UiShopMoney&) = delete;

    /// Binds the child "ShopMoney" of `node`, hidden.
    void init(const Engine::NodeRef& node);
    void show() { popup.Show(); }
    /// The offers are fixed, so there is nothing to bring up to date.
    void refresh() {}

    Engine::NodeRef root;
    Ox::UiPopup popup;
    std::vector<UiShopItem> items;
};

} // namespace GameMt
