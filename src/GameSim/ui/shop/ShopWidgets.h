// Small widgets that the shop brought in and other panels share: a strip of tabs, a price in one of two currencies,
// and a cooldown label.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

/// One button a page, each with a "Normal" and a "Selected" face.
class UiTabHeader {
public:
    /// Every active button below `trans`, in hierarchy order: button i selects page i.
    void init(const NodeRef& trans);
    /// Shows the faces alone; the owner opens the page.
    void select(int idx) const;

    NodeRef root;
    std::vector<Ref<Button>> btns;
    std::function<void(int)> onClickBtn;
};

class UiCost {
public:
    void init(const NodeRef& trans);
    /// Coins when there are any, else gems; hidden when free. A price in both shows the coins alone.
    void refresh(int costMoney, int costMoney2) const;

    NodeRef root;
    Ref<Image> icon;
    Ref<Text> val;
};

/// Hidden until its owner fills and shows it.
class UiCd {
public:
    void init(const NodeRef& trans);

    NodeRef root;
    Ref<Text> txt;
};

} // namespace GameSim
