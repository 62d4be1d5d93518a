// The older way of writing a line to the engine's log.
#pragma once

#include <string_view>

#include "Engine/core/Log.h"

namespace Ox::Logger {

inline void Log(std::string_view str) { Engine::Log::info("{}", str); }

} // namespace Ox::Logger
