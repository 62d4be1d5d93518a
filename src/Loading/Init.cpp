/*
 * Runs the start-up as a chain: exe prepares the title screen and starts the unpacking, whose
 * completion leads through the anti-addiction check and the shared initialisation to the first
 * scene or the consent question. EntryLoading::start logs a thrown std::exception and shows its
 * reason on the title screen.
 */
#include "Loading/Init.h"

#include "Common/InitCommon.h"
#include "Common/config/CfgGeneral.h"
#include "Common/services/AntiAddiction.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"
#include "Loading/UiMain.h"
#include "Ox/data/DataPersist.h"
#include "Ox/data/Unzip.h"

namespace Loading {

void Init::exe() {
    isInit = true;
    UiMain::ins().init();
    // Set before InitRes::exe, because the unpacking's completion calls whatever onComplete holds
    // at that moment.
    InitRes::onComplete = onComplete_InitRes;
    InitRes::exe();
}

void Init::onComplete_InitRes() {
    Common::AntiAddiction::exe();
    privacyPolicy();
}

void Init::privacyPolicy() {
    Common::InitCommon::exe();
    UiMain::ins().showTexts();
    if (Ox::DataPersist::getInt(PrivacyPolicyAgreeKey) == 1) return enterGame();
    UiMain::ins().askForConsent();
}

void Init::enterGame() { Engine::Scenes::load(FirstScene); }

void InitRes::exe() { unzipRes(); }

void InitRes::unzipRes() {
    Ox::UnzipStreamingToPersistent unzip;
    unzip.Version = Common::CfgGeneral::ins().resVer;
    unzip.OnComplete = [] { Engine::notify(onComplete); };
    unzip.Exe();
}

} // namespace Loading

void EntryLoading::start() {
    try {
        Loading::Init::exe();
    } catch (const std::exception& failure) {
        Engine::Log::error("the game cannot start: {}", failure.what());
        Loading::UiMain::ins().showFailure(failure.what());
    }
}
