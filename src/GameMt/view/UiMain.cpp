/*
 * Sets up the level's HUD and swaps it for a blank one at release. One owning pointer holds the
 * current HUD; `init` binds its widgets under the "Ui" node and, last of all, points the view
 * hooks at them, while `reset` unhooks before it replaces the object. A reference taken from `ins`
 * must therefore not be kept across `reset`.
 */
#include "GameMt/view/UiMain.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "Common/dialogue/Dialogue.h"
#include "Common/scene/Curtain.h"
#include "Common/scene/SceneLayers.h"
#include "Engine/core/Signal.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/StepTransitionViews.h"
#include "GameMt/view/touch/UiTouch.h"

namespace GameMt::Ui {

namespace {

/// The scene of a level.
constexpr const char* LevelScene = "Game";

std::unique_ptr<UiMain>& current() {
    static auto ui = std::make_unique<UiMain>();
    return ui;
}

// The hooks capture `ui` by reference, so none may outlive it; a hook added here needs its line in
// `clearHooks`.
void bindHooks(UiMain& ui) {
    FlowViews::ins().stepRefresh = [&ui] { ui.step.refresh(); };
    StepTransitionViews::ins().stepRefresh = [&ui] { ui.step.refresh(); };
    FlowViews::ins().praise = [&ui](int level) {
        Sound::ins().evaluate(level);
        ui.evaluate.show(level);
    };
    HitViews::ins().starMeter = [&ui] { ui.starRating.refreshAnim(); };
    FlowViews::ins().disarm = [&ui] {
        if (ui.prop.armed()) ui.prop.end();
    };
}

void clearHooks() {
    FlowViews::ins().stepRefresh = nullptr;
    StepTransitionViews::ins().stepRefresh = nullptr;
    FlowViews::ins().praise = nullptr;
    HitViews::ins().starMeter = nullptr;
    FlowViews::ins().disarm = nullptr;
}

} // namespace

UiMain& UiMain::ins() { return *current(); }

void UiMain::reset() {
    clearHooks();
    current() = std::make_unique<UiMain>();
}

void UiMain::init(const Engine::NodeRef& node) {
    root = node->find("Ui");
    if (Common::CfgGeneral::ins().isShowDebugBtn) Engine::notify(createDebugOverlay);
    Common::ButtonClickSoundSetter::add(root);
    UiTouch::ins().init();
    popup.init(root);
    // The shared boxes and conversations that open during the level stand on its popup layer.
    Common::SceneLayers::setPopupLayer(popup.root);
    // Looks the HUD up at call time instead of capturing `this`, so it does not reach into a HUD
    // that `reset` has destroyed.
    Home::Dialogue::layers[LevelScene] = [] { return ins().popup.root; };
    step.init(root);
    goalBar.init(root);
    goal = &goalBar;
    evaluate.init(root);
    UiGameLoading::ins().init();
    starRating.init(root);
    settings.init(root);
    settle.init(root);
    prop.init(root);
    // Emptied first so that a second `init` leaves no old pointers behind; the buttons stay owned
    // by `prop.buttonList`.
    propButtons.clear();
    for (const auto& button : prop.buttonList.buttons) propButtons.push_back(button.get());
    highLight.init(root);
    bindHooks(*this);
}

} // namespace GameMt::Ui
