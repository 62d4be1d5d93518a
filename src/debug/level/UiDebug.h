// The level's developer overlay: a toggle over the HUD and a two-page tab behind it, the buttons of `UiDebugPage1`
// and the error log. It exists only with the debug switch on; without it nothing here is made or subscribed.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/InputField.h"
#include "Ox/ui/UiTab.h"
#include "debug/level/UiDebugPage1.h"

namespace GameMt::Ui {

/// The log page: a field used as a text box that can be scrolled and selected.
class UiDebugPage2 {
public:
    /// Empties the field, although the log keeps every entry since the process started.
    void init(const Engine::NodeRef& node);

    Engine::NodeRef root;
    Engine::Ref<Engine::InputField> input;
};

/// A component on the overlay's root, which owns it.
class UiDebug : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game/Ui/GameDebug";

    /// The overlay of the running level; a dead handle once that level's scene is gone.
    static inline Engine::Ref<UiDebug> ins;

    /// The HUD root's hook: with the switch on, the overlay and the log's subscription; otherwise nothing.
    static void checkCreate();
    /// A copy of the template under the HUD root, bound and kept in `ins`.
    static Engine::Ref<UiDebug> create();

    void init(const Engine::NodeRef& node);

    Engine::NodeRef root;
    /// Its node, "Tab", starts hidden; "btnDebug" shows and hides it.
    Ox::UiTab tab;
    UiDebugPage1 page1;
    UiDebugPage2 page2;
};

} // namespace GameMt::Ui
