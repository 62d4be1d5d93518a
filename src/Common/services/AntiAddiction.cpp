/*
 * Starts the anti-addiction service and listens to its answers. `exe` registers the callbacks
 * through `init`, then starts a check for this device; `cb` either raises `onOK` or runs `exe`
 * again. The current service and the `isInit` flag are shared by all these functions.
 */
#include "Common/services/AntiAddiction.h"

#include <algorithm>
#include <array>

#include "Common/config/BuildSettings.h"
#include "Engine/core/Log.h"
#include "Engine/platform/App.h"

namespace Common {

void AntiAddiction::exe() { AntiAddictionTap::exe(); }

namespace AntiAddictionTap {

namespace {

/// The service's codes for a player who may play: signed in, or cleared after a check.
constexpr std::array MayPlayCodes{500, 1095};

std::unique_ptr<AntiAddictionKit>& installed() {
    static std::unique_ptr<AntiAddictionKit> service = std::make_unique<LocalAntiAddictionKit>();
    return service;
}

} // namespace

AntiAddictionKit& kit() { return *installed(); }

void install(std::unique_ptr<AntiAddictionKit> service) {
    installed() = std::move(service);
    // The new service has not been given the callbacks, so the next `exe` must initialise it.
    isInit = false;
}

void exe() {
    init();
    kit().startup(false, Engine::App::deviceId());
}

void init() {
    if (isInit) return;
    isInit = true;
    AntiAddictionKit::Config config;
    config.clientId = BuildSettings::antiAddictionClientId();
    kit().init(config, cb, exception);
}

void cb(const AntiAddictionKit::CallbackData& data) {
    // On a repeat `init` returns early, so only `startup` runs again.
    if (std::ranges::find(MayPlayCodes, data.code) == MayPlayCodes.end()) return exe();
    Engine::Log::info("玩家登录后判断当前玩家可以进行游戏");
    Engine::notify(onOK);
}

void exception(const std::string& error) { Engine::Log::warning("the anti-addiction service failed: {}", error); }

void exit() { kit().exit(); }

} // namespace AntiAddictionTap

} // namespace Common
