// The restaurant's short ways of telling the player something.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Engine.h"

namespace GameSim::Notice {
using namespace Engine;

/// How long a toast stays.
constexpr float ShortSeconds = 1, LongSeconds = 3;

void toast(std::string_view key, float staySeconds);
void dialog(std::string_view key);
/// A dialog whose button leads on; closing it any other way only closes it.
void offer(std::string message, std::string buttonKey, Action onAccept);
/// Explains something in a small popup, which it returns.
NodeRef describe(std::string text);

} // namespace GameSim::Notice
