// The help popup of the restaurant and the world map: how the game is played, in a few lines.
#pragma once

#include "Engine/scene/Component.h"
#include "Ox/ui/UiPopup.h"

namespace Home {

/// Owned by the popup's node, which closing destroys.
class UiHelp : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Ui/Help";

    /// Bound, not parented and not shown.
    static Engine::Ref<UiHelp> create();
    void show() { popup.Show(); }

    Engine::NodeRef root;
    Ox::UiPopup popup;
};

} // namespace Home
