/*
 * Hands out values fixed at compile time by the `BISTRO_` macros. The policy address alone has a
 * fallback; the others are returned as given, even when empty.
 */
#include "Common/config/BuildSettings.h"

#include "Engine/platform/Files.h"

namespace Common::BuildSettings {

namespace {
/// Among the shipped files.
constexpr const char* ShippedPolicy = "pages/privacy.html";
} // namespace

std::string privacyPolicyUrl() {
    std::string configured = BISTRO_PRIVACY_POLICY_URL;
    if (!configured.empty()) return configured;
    // An absolute POSIX path brings the third slash of the address itself.
    return "file://" + (Engine::Files::shippedFolder() / ShippedPolicy).string();
}

std::string antiAddictionClientId() { return BISTRO_ANTI_ADDICTION_CLIENT_ID; }
std::string adCodeId() { return BISTRO_AD_CODE_ID; }
std::string adUserId() { return BISTRO_AD_USER_ID; }
std::string analyticsAppKey() { return BISTRO_ANALYTICS_APP_KEY; }

} // namespace Common::BuildSettings
