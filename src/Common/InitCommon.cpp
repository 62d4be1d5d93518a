/*
 * Brings up the process-wide state in one fixed order: the error display, stored player data,
 * tables, engine settings, outside services and finally the pause hook. `exe` wraps that sequence
 * in a guard made of `isInit` and `failure`, which live as long as the process. `initUserData` has
 * no guard of its own, so calling it directly reads the stored state again.
 */
#include "Common/InitCommon.h"

#include <exception>

#include "Common/AppForeBackSwitch.h"
#include "Common/account/Account.h"
#include "Common/account/Sign.h"
#include "Common/audio/UaAudio.h"
#include "Common/config/SettingsData.h"
#include "Common/config/Tables.h"
#include "Common/diagnostics/ExceptionHandler.h"
#include "Common/scene/Prefab.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Common/time/Countdown.h"
#include "Common/time/MuscleRecovery.h"
#include "Common/ui/MuscleAd.h"
#include "Engine/platform/App.h"
#include "Ox/data/DataPersist.h"
#include "Ox/frame/MainThreadCall.h"

namespace Common::InitCommon {

namespace {

constexpr int FramesPerSecond = 60;

bool isInit = false;
std::exception_ptr failure;

void run() {
    // First, so that whatever fails from here on is seen on the screen.
    ExceptionHandler::init();
    initUserData();
    ConfigLoader::exe();
    Engine::notify(loadModeTables);
    Ox::MainThreadCall::ins().init();
    Engine::App::setFrameRate(FramesPerSecond);
    Engine::notify(initModeResources);
    Prefab::ins().init();
    TrackingInit::exe();
    AdInit::exe();
    MuscleAd::install();
    AppForeBackSwitch::init();
}

} // namespace

void exe() {
    if (isInit) {
        if (failure) std::rethrow_exception(failure);
        return;
    }
    // Set before the work, so a call made from within `run` returns at once instead of starting a
    // second run; `failure` is still empty at that point.
    isInit = true;
    try {
        run();
    } catch (...) {
        failure = std::current_exception();
        throw;
    }
}

void initUserData() {
    // `UaAudio` and `SignPersist` read their values through `DataPersist`, so its mode and its
    // load come before them.
    Ox::DataPersist::mode = Ox::DataPersist::Mode::Mode_PlatformPrefs;
    Ox::DataPersist::load();
    UaAudio::load();
    AccountPersist::load();
    MuscleRecoveryAccess::load();
    SignPersist::load();
    for (CountdownPersistent* countdown :
         {&UnlimitedCarred_BombH::ins(), &UnlimitedCarred_BombArea::ins(), &UnlimitedCarred_Rainbow::ins(),
          &Home::UnlimitedMuscle::ins(), &Home::GiftLimit::ins()})
        countdown->load();
    SettingsDataPersist::load();
}

} // namespace Common::InitCommon
