#include "debug/level/UiDebug.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/level/ExceptionHandler.h"

namespace GameMt::Ui {

using namespace Engine;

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
    const Ref<UiDebug> debug = node->add<UiDebug>();
    debug->init(node);
    node->setParent(UiMain::ins().root, Keep::Local);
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
    root->find("btnDebug")->onClick([root = root, tabNode] {
        tabNode->setActive(!tabNode->isActive());
        // The HUD's later widgets and popups were added above the overlay; the developer wants it on top.
        if (tabNode->isActive()) root->moveToFront();
    });
}

} // namespace GameMt::Ui
