#include "GameMt/view/UiMain.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/Sound.h"

namespace GameMt::Ui {

namespace {

std::unique_ptr<UiMain>& current() {
    static auto ui = std::make_unique<UiMain>();
    return ui;
}

void bindHooks(UiMain& ui) {
    FlowViews::ins().stepRefresh = [&ui] { ui.step.refresh(); };
    FlowViews::ins().praise = [&ui](int level) {
        Sound::ins().evaluate(level);
        ui.evaluate.show(level);
    };
    HitViews::ins().starMeter = [&ui] { ui.starRating.refreshAnim(); };
}

void clearHooks() {
    FlowViews::ins().stepRefresh = nullptr;
    FlowViews::ins().praise = nullptr;
    HitViews::ins().starMeter = nullptr;
}

} // namespace

UiMain& UiMain::ins() { return *current(); }

void UiMain::reset() {
    clearHooks();
    current() = std::make_unique<UiMain>();
}

void UiMain::init(const Engine::NodeRef& node) {
    root = node->find("Ui");
    Common::ButtonClickSoundSetter::add(root);
    popup.init(root);
    step.init(root);
    goalBar.init(root);
    goal = &goalBar;
    evaluate.init(root);
    starRating.init(root);
    settings.init(root);
    settle.init(root);
    bindHooks(*this);
}

} // namespace GameMt::Ui
