// The analytics adapter that start-up installs. It reports on phones only, and is silent on the desktop.
#pragma once

#include "Common/services/AnalyticsSdk.h"
#include "Common/services/Tracking.h"

namespace Common {

enum class Platform { Desktop, Android, IOS };
/// What this build runs on.
Platform currentPlatform();

class Tracking_Umeng final : public Tracking {
public:
    /// Both platforms report under this channel.
    static constexpr const char* Channel = "Android";
    /// Levels are reported in ranges of this many.
    static constexpr int LevelRange = 1000;
    static constexpr int LevelDigits = 4;

    explicit Tracking_Umeng(AnalyticsSdk& sdk = AnalyticsSdk::platform(), Platform platform = currentPlatform())
        : sdk(sdk), platform(platform) {}

    void init() override;
    void ev(std::string_view name) override;
    void ev(std::string_view name, std::string_view key, std::string_view val) override;
    /// Level 37 won is the event `name` with Win_0_999 = 0037.
    void levelRet(std::string_view name, int idx, bool pass) override;

private:
    bool reports() const { return platform == Platform::Android || platform == Platform::IOS; }

    AnalyticsSdk& sdk;
    Platform platform;
};

} // namespace Common
