// The ids, keys and addresses that a build is given for the outside services (see settings.cmake).
#pragma once

#include <string>

namespace Common::BuildSettings {

/// Where the privacy policy is read: the build's address, or else the page that ships with the game.
std::string privacyPolicyUrl();
/// Empty when the build was given none.
std::string antiAddictionClientId();
/// The rewarded-video ad slot's code id; empty when the build was given none.
std::string adCodeId();
/// The ad slot's user id; empty when the build was given none.
std::string adUserId();
/// The analytics application key; empty when the build was given none.
std::string analyticsAppKey();

} // namespace Common::BuildSettings
