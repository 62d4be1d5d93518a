// The world map's interface: its canvas, the popup layer with the map's one pre-level popup, and the border of
// counters and buttons around the map.
#pragma once

#include <memory>

#include "Common/scene/SceneRoot.h"
#include "Common/ui/UiMoney.h"
#include "Common/ui/UiMuscle.h"
#include "Engine/scene/Node.h"
#include "GameMt/Ui/enter/UiEnterLevel.h"

namespace Home {

class UiPopup {
public:
    /// Binds the layer "Popup" of the canvas and the scene's own pre-level popup in it.
    void init(const Engine::NodeRef& canvas);
    Engine::NodeRef root;
    /// Only hidden when it closes: it serves every level node of the visit.
    Engine::Ref<GameMt::UiEnterLevel> enterLevel;
};

class UiBorder {
public:
    /// Wires every counter and button under the canvas's "Border" by its name.
    void init(const Engine::NodeRef& canvas);
    Engine::NodeRef root;
    Common::UiMoney money;
    Common::UiMuscle muscle;
};

class UiMain : public Common::SceneRoot<UiMain> {
public:
    void init();
    /// Set by the developer's build, to lay its overlay over the map once the border stands.
    static inline Engine::Action createDebugOverlay;
    /// Parents a shared popup in the popup layer, keeping its own layout, and shows it.
    template <class Popup>
    void showPopup(const Engine::Ref<Popup>& popup) const {
        popup->root->setParent(this->popup.root, Engine::Keep::Local);
        popup->show();
    }

    /// The scene's "Canvas".
    Engine::NodeRef root;
    UiPopup popup;
    UiBorder border;
};

} // namespace Home
