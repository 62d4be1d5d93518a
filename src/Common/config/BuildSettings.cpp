#include "Common/config/BuildSettings.h"

namespace Common::BuildSettings {

std::string adCodeId() { return BISTRO_AD_CODE_ID; }
std::string adUserId() { return BISTRO_AD_USER_ID; }
std::string analyticsAppKey() { return BISTRO_ANALYTICS_APP_KEY; }

} // namespace Common::BuildSettings
