/*
 * Builds the level's debug overlay from a template and hangs it under the HUD root when the debug
 * switch is on. Creation binds the tab and its two pages, and the second page hands its text field
 * to the exception handler as the output. The handler is started after that, when the field is
 * already in place.
 */
#include "debug/level/UiDebug.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/level/ExceptionHandler.h"

namespace GameMt::Ui {

using namespace Engine;

namespace {

constexpr const char* PopupLayer = "Popup";

} // namespace

void UiDebugPage2::init(const NodeRef& node) {
    root = node;
    input = root->search("InputField")->get<InputField>();
    input->setText("");
    ExceptionHandler::output = input;
}

void UiDebug::checkCreate() {
    if (!Common::CfgGeneral::ins().isShowDebugBtn) return;
    create();
    ExceptionHandler::exe();
}

Ref<UiDebug> UiDebug::create() {
    const NodeRef node = ResMgr::getGo(TemplatePath)->copy();
    node->name = "GameDebug";
    Ref<UiDebug> debug = node->add<UiDebug>();
    debug->init(node);
    const NodeRef& hud = UiMain::ins().root;
    node->setParent(hud, Keep::Local);
    // Over the HUD and its highlight, and under the popup layer, so that the popups its buttons open stand over it.
    if (const NodeRef popups = hud->tryFind(PopupLayer)) node->setSiblingIndex(popups->siblingIndex());
    ins = debug;
    return debug;
}

void UiDebug::init(const NodeRef& node) {
    root = node;
    Common::ButtonClickSoundSetter::add(root);
    const NodeRef tabNode = root->find("Tab");
    tab.Init(tabNode);
    tabNode->setActive(false);
    page1.init(tabNode->find("Pages/Page1/Root"));
    page2.init(tabNode->find("Pages/Page2"));
    // The state is read from the node at each press, so the toggle still works if other code has
    // shown or hidden the tab in between.
    root->find("btnDebug")->onClick([tabNode] { tabNode->setActive(!tabNode->isActive()); });
}

} // namespace GameMt::Ui
