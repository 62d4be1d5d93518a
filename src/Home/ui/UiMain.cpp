/*
 * Sets up the world map's canvas and connects its buttons to popups. UiMain::init binds the
 * canvas, the popup layer and then the border, whose nodes are matched by name to counters and
 * click handlers. Each open function creates its popup, gives it to showPopup for parenting and
 * display, and reports the click to Tracking. They look up UiMain::ins() when clicked instead of
 * keeping a pointer.
 */
#include "Home/ui/UiMain.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "Common/dialogue/Dialogue.h"
#include "Common/scene/Curtain.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/Tracking.h"
#include "Common/ui/UiLottery.h"
#include "Common/ui/UiSettings.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/rules/Param.h"
#include "Home/UiHelp.h"
#include "Home/gift/UiGift.h"
#include "Home/sign/UiSign.h"
#include "Home/ui/UiTouch.h"
#include "Ox/frame/FrameHooks.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/ui/FirstButton.h"
#include "Ox/util/Hierarchy.h"

namespace Home {

using namespace Engine;

namespace {

constexpr const char* SceneName = "Home";

void onClick(const NodeRef& node, std::function<void()> open) { Ox::firstButton(node)->onClick.add(std::move(open)); }

void openSettings() {
    const Ref<Common::UiSettings> settings = Common::UiSettings::create();
    settings->langSwitching.onChanged = [] { Ox::LangSwitching::exe(UiMain::ins().root); };
    UiMain::ins().showPopup(settings);
    Common::Tracking::ins().ev("Home_btnSettings_onClick");
}

void openHelp() {
    UiMain::ins().showPopup(UiHelp::create());
    Common::Tracking::ins().ev("Home_btnHelp_onClick");
}

void openSign() {
    UiMain::ins().showPopup(UiSign::create());
    Common::Tracking::ins().ev("Home_UiBottom_btnSign_onClick");
}

void openLottery() {
    const Ref<Common::UiLottery> lottery = Common::UiLottery::create();
    // A prize of coins lands while the wheel is open; the map's counter shows it once the wheel is closed.
    lottery->root->add<Ox::EventDestroy>([] {
        // Closing is not the only way the wheel is destroyed: it hangs in the popup layer and goes
        // with the canvas too, so `val` is tested before the counter is refreshed.
        if (UiMain::ins().border.money.val) UiMain::ins().border.money.refresh();
    });
    UiMain::ins().showPopup(lottery);
    Common::Tracking::ins().ev("Home_UiBottom_btnLottery_onClick");
}

} // namespace

// The order matters: popup.init fills popup.root before SceneLayers receives it, and the loading
// curtain is initialised before it may be hidden.
void UiMain::init() {
    root = Scenes::find("Canvas");
    Common::ButtonClickSoundSetter::add(root);
    root->add<Ox::EventDestroy>([canvas = root] { killTweens(canvas); });
    Common::UiMuscle::loopTarget = root;
    popup.init(root);
    Common::SceneLayers::setPopupLayer(popup.root);
    // Stored as a lookup, not as a node, so an entry left from one visit to the map finds the
    // popup layer of the current one.
    Dialogue::layers[SceneName] = [] { return ins().popup.root; };
    border.init(root);
    UiTouch::ins().init();
    GameMt::UiGameLoading::ins().init();
    // Back from a level the curtain still hangs closed over the map.
    if (!GameMt::Param::ins().id.empty()) GameMt::UiGameLoading::ins().impl2.hide();
    if (Common::CfgGeneral::ins().isShowDebugBtn) Engine::notify(createDebugOverlay);
}

void UiPopup::init(const NodeRef& canvas) {
    root = canvas->find("Popup");
    root->setActive(true);
    enterLevel = GameMt::UiEnterLevel::init(root->find("EnterLevel"));
}

void UiBorder::init(const NodeRef& canvas) {
    root = canvas->find("Border");
    Common::ButtonClickSoundSetter::add(root);
    // Keys are exact node names, so a node renamed in the scene is passed over without an error
    // and stays unwired. For example, "btnSign" gets openSign on its first button, while
    // "btnSign2" would get nothing.
    const std::unordered_map<std::string_view, std::function<void(const NodeRef&)>> wiring{
        {"Muscle", [this](const NodeRef& node) { muscle.init(node); }},
        {"Money", [this](const NodeRef& node) { money.init(node); }},
        {"btnSettings", [](const NodeRef& node) { onClick(node, openSettings); }},
        {"btnHelp", [](const NodeRef& node) { onClick(node, openHelp); }},
        {"btnLottery", [](const NodeRef& node) { onClick(node, openLottery); }},
        {"btnSign", [](const NodeRef& node) { onClick(node, openSign); }},
        {"btnGift", [](const NodeRef& node) { node->add<UiGift>()->init(node); }},
    };
    Ox::Traversal::TraverseDfs(root, [&](const NodeRef& node) {
        if (const auto wire = wiring.find(node->name); wire != wiring.end()) wire->second(node);
    });
}

} // namespace Home
