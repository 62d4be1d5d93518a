// The limits on minors' play time: the start-up hands the player to the anti-addiction service and goes on at once.
#pragma once

#include <memory>
#include <string>

#include "Common/services/AntiAddictionKit.h"
#include "Engine/core/Ref.h"

namespace Common {

namespace AntiAddiction {
void exe();
} // namespace AntiAddiction

/// The adapter over the service: it starts the service for this device's player, and again after every answer
/// that does not let them play, so that the service's screens stay in front until it does.
namespace AntiAddictionTap {

inline bool isInit = false;
/// When the service lets the player play.
inline Engine::Action onOK;
/// Nothing calls it: the service keeps its own screens up until the player may play.
inline Engine::Action onFail;

/// The service behind the adapter: the local stand-in until another is installed.
AntiAddictionKit& kit();
void install(std::unique_ptr<AntiAddictionKit> service);

/// Initialises the service once, then starts it for the device's player.
void exe();
void init();
void cb(const AntiAddictionKit::CallbackData& data);
void exception(const std::string& error);
/// Signs the player out of the service.
void exit();

} // namespace AntiAddictionTap

} // namespace Common
