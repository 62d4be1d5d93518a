// The HUD's layers: the popup layer that every level popup goes under, and the settlement layer of a won level.
#pragma once

#include "Common/ui/UiMoney.h"
#include "Engine/scene/Node.h"
#include "GameMt/Ui/UiSettleWidgets.h"

namespace GameMt::Ui {

/// A popup placed here becomes its last child, so draw order is sibling order; each popup closes itself.
class UiPopup {
public:
    /// `node` is the HUD root; the layer is shown even when the scene left it hidden.
    void init(const Engine::NodeRef& node);

    Engine::NodeRef root;
};

/// The settlement's button that jumps to its pass panel.
class UiSkip {
public:
    void init(const Engine::NodeRef& trans);
    void show();
    void hide();
    void onClick();

    Engine::NodeRef root;
};

class UiSettle {
public:
    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);

    Engine::NodeRef root;
    UiSkip skip;
    UiCongratsTarget congratsTaget;
    UiCoinAward coinAward;
    UiCongratsPass congratsPass;
    /// Hidden until the settlement pays the second currency.
    Common::UiMoney2 money2;
};

} // namespace GameMt::Ui
