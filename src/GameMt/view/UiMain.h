// The level's HUD: the one object through which the rules and the level's views reach its widgets and layers. The
// level start binds it to the scene; the release puts a fresh, unbound one in its place.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/scene/Node.h"
#include "GameMt/Ui/UiGoal.h"
#include "GameMt/Ui/UiHighLight.h"
#include "GameMt/Ui/UiLayers.h"
#include "GameMt/Ui/UiProp.h"
#include "GameMt/Ui/UiSettingsExtend.h"
#include "GameMt/Ui/UiStarRating.h"

namespace GameMt::Ui {

struct UiMain {
    static UiMain& ins();
    /// The level release: nothing after it reaches the widgets of the released level.
    static void reset();

    /// The developer overlay, set by the app: with the debug switch on, the HUD calls it as soon as it takes its
    /// root, before the other widgets are set up.
    static inline Engine::Action createDebugOverlay;

    /// Binds the HUD, with the board's touch layer in it, under the canvas node `node` and makes the scene curtain
    /// ready; after the board is drawn.
    void init(const Engine::NodeRef& node);

    /// "Ui": the parent of the goal prompt and of what covers the board.
    Engine::NodeRef root;
    UiPopup popup;
    UiStep step;
    /// The goal bar while a level's view is up, else none.
    UiGoal* goal = nullptr;
    UiGoal goalBar;
    UiEvaluate evaluate;
    UiStarRating starRating;
    UiSettingsExtend settings;
    UiSettle settle;
    UiProp prop;
    UiHighLight highLight;
    /// The prop bar's buttons, as the level's prop blocking reaches them.
    std::vector<UiPropButton*> propButtons;
};

} // namespace GameMt::Ui
