/*
 * Passes the game's events on to the analytics SDK. Each entry point first asks `reports`, so on
 * the desktop the SDK is neither initialised nor called.
 */
#include "Common/services/Tracking_Umeng.h"

#include <fmt/core.h>

#include "Common/config/BuildSettings.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Common {

Platform currentPlatform() {
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return Platform::IOS;
#else
    return Platform::Desktop;
#endif
}

void Tracking_Umeng::init() {
    if (!reports()) return;
    sdk.init(BuildSettings::analyticsAppKey(), Channel);
    sdk.setLogEnabled(true);
}

void Tracking_Umeng::ev(std::string_view name) {
    if (!reports()) return;
    sdk.onEvent(std::string(name), std::nullopt);
}

void Tracking_Umeng::ev(std::string_view name, std::string_view key, std::string_view val) {
    if (!reports()) return;
    sdk.onEvent(std::string(name), AnalyticsSdk::Attributes{{std::string(key), std::string(val)}});
}

void Tracking_Umeng::levelRet(std::string_view name, int idx, bool pass) {
    if (!reports()) return;
    // Integer division drops the remainder: level 1234 gives base 1000, the key "Win_1000_1999"
    // and the label "1234".
    const int base = idx / LevelRange * LevelRange;
    const std::string key = fmt::format("{}_{}_{}", pass ? "Win" : "Lose", base, base + LevelRange - 1);
    // The width is a minimum, so level 12345 keeps all five digits.
    ev(name, key, fmt::format("{:0>{}}", idx, LevelDigits));
}

} // namespace Common
