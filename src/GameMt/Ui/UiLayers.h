// The HUD's layers: the popup layer that every level popup goes under, and the settlement layer of a won level.
#pragma once

#include "Engine/scene/Node.h"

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
};

} // namespace GameMt::Ui
