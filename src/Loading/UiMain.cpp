/*
 * Binds the title screen's nodes and switches between its states: loading only, consent with the
 * start button, or a failure text. The stored consent follows the toggle, while the start button
 * reads the toggle itself and enters the game only when it is on.
 */
#include "Loading/UiMain.h"

#include "Common/config/BuildSettings.h"
#include "Common/config/CfgGeneral.h"
#include "Common/ui/Dialogs.h"
#include "Engine/platform/App.h"
#include "Loading/Init.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"

namespace Loading {

using namespace Engine;

namespace {
constexpr const char* FallbackFailure = "Cannot start: ";
}

UiMain& UiMain::ins() {
    static UiMain screen;
    return screen;
}

void UiMain::init() {
    root = Scenes::find("Canvas");
    loadingFlag = root->find("LoadingFlag");
    btnStart = root->get<Button>("btnStart");
    btnStart->onClick.add([this] { onClick_Start(); });
    txtDebug = root->get<Text>("txtDebug");
    txtDebug->setText("");
    root->get<Text>("txtVer")->setText("");
    privacyPolicyAgree = root->get<Toggle>("PrivacyPolicyAgree");
    privacyPolicyAgree->node()->find("Button")->onClick(
        [] { App::openUrl(Common::BuildSettings::privacyPolicyUrl()); });
    agree.init(root);
    showOnlyLoading();
}

void UiMain::showTexts() {
    root->get<Text>("txtVer")->setText(Ox::StringTable::get(VersionKey, {{"Version", Common::applicationVersion()}}));
    loadingFlag->firstBelow<Text>()->setText(Ox::StringTable::get(LoadingKey));
}

void UiMain::hideAll() {
    btnStart->node()->setActive(false);
    loadingFlag->setActive(false);
    privacyPolicyAgree->node()->setActive(false);
}

void UiMain::showOnlyLoading() {
    hideAll();
    loadingFlag->setActive(true);
}

void UiMain::askForConsent() {
    loadingFlag->setActive(false);
    privacyPolicyAgree->node()->setActive(true);
    privacyPolicyAgree->setOnSilently(false);
    privacyPolicyAgree->onChanged.add([](bool agreed) {
        Ox::DataPersist::setInt(Init::PrivacyPolicyAgreeKey, agreed ? 1 : 0);
        Ox::DataPersist::save();
    });
    btnStart->node()->setActive(true);
    // Drops the placeholder click bound in init, so that a press runs onStart alone.
    btnStart->onClick.clear();
    btnStart->onClick.add([this] { onStart(); });
}

void UiMain::showFailure(const std::string& what) {
    // A failure before init has bound the text has nowhere to be shown, so this returns quietly.
    if (!txtDebug) return;
    // Of the three members hideAll uses, init binds this one last; once it is set, the button and
    // the loading indicator are set too.
    if (privacyPolicyAgree) hideAll();
    // A start can fail before the string tables are loaded, and the reason is written in English anyway.
    if (Ox::StringTable::currentTableName().empty())
        txtDebug->setText(FallbackFailure + what);
    else
        txtDebug->setText(Ox::StringTable::get(FailureKey, {{"Reason", what}}));
}

void UiMain::onClick_Start() {}

void UiMain::onStart() {
    if (privacyPolicyAgree->isOn()) {
        showOnlyLoading();
        return Init::enterGame();
    }
    const auto dialog = Common::UiDialogOKCancel::create(root, Ox::StringTable::get(ConsentKey));
    // OK only turns the toggle on. The game is not entered from here: the player presses start
    // again, and onStart then finds the toggle on.
    dialog->btnOK->onClick.add([toggle = privacyPolicyAgree] { toggle->setOn(true); });
}

} // namespace Loading
