// A coin shop for one prop or booster of the shop table, ready to be opened in a level or on the world map, though
// nothing opens it yet. It refreshes what both of those scenes show, so it stands above them.
#pragma once

#include "Common/config/Tables.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/Text.h"
#include "Ox/ui/UiPopup.h"

namespace Common {

/// Owned by its node, which closing destroys.
class UiCoinExchangeCarriedAndProp : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Ui/CoinExchangeCarriedAndProp";

    /// Bound, not parented and not shown.
    static Engine::Ref<UiCoinExchangeCarriedAndProp> create();
    /// Shows the offer `item`, which a purchase then buys.
    void refresh(const CfgSale::CfgSaleItem& item);
    void show() { popup.Show(); }
    void onClick_Buy();

    Engine::NodeRef root, icons;
    CfgSale::CfgSaleItem model;
    Ox::UiPopup popup;
    Engine::Ref<Engine::Text> txtNum, txtMoney, txtTitle, txtDescription;
};

} // namespace Common
