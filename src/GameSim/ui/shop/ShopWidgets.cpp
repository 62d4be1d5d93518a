/*
 * Binds tab strips, prices and cooldown labels to nodes of a prefab and switches what they show.
 * Each widget's init stores the nodes, so it has to run before select or refresh.
 */
#include "GameSim/ui/shop/ShopWidgets.h"

#include "Common/ui/ImageSet.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim {

void UiTabHeader::init(const NodeRef& trans) {
    root = trans;
    btns = root->allBelow<Button>();
    for (size_t i = 0; i < btns.size(); ++i)
        btns[i]->onClick.add([this, idx = static_cast<int>(i)] {
            // The callback is read at the click, so an owner may set onClickBtn after init. The
            // lambda holds the widget's address, so the widget must not be moved or copied
            // elsewhere once bound.
            select(idx);
            if (const std::function<void(int)> open = onClickBtn) open(idx);
        });
}

void UiTabHeader::select(int idx) const {
    for (size_t i = 0; i < btns.size(); ++i) {
        const NodeRef tab = btns[i]->node();
        const bool chosen = static_cast<int>(i) == idx;
        tab->find("Normal")->setActive(!chosen);
        tab->find("Selected")->setActive(chosen);
    }
}

void UiCost::init(const NodeRef& trans) {
    root = trans;
    icon = root->get<Image>("Icon");
    val = root->get<Text>("Val");
}

void UiCost::refresh(int costMoney, int costMoney2) const {
    root->setActive(true);
    if (costMoney > 0) {
        val->setText(costMoney);
    } else if (costMoney2 > 0) {
        Common::ImageSet::set(icon, Prefab::ins().money.at("Money2"));
        val->setText(costMoney2);
    } else {
        root->setActive(false);
    }
}

void UiCd::init(const NodeRef& trans) {
    root = trans;
    root->setActive(false);
    txt = root->firstBelow<Text>();
}

} // namespace GameSim
