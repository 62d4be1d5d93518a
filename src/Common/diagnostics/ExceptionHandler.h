// The panel that puts the errors and exceptions of the log on the screen, newest first, for testers to see.
#pragma once

#include <deque>
#include <string>

#include "Engine/core/Log.h"
#include "Engine/ui/Text.h"

namespace Common::ExceptionHandler {

/// The panel shows the newest entries only, so that a fault that repeats every frame cannot swamp it.
constexpr size_t MaxEntries = 30;

/// The panel, kept across scenes; hidden until the first error.
inline Engine::NodeRef root;
inline Engine::Ref<Engine::Text> txt;
/// What it shows, newest first.
inline std::deque<std::string> entries;

/// Builds the panel and hooks the log; once, at start-up.
void init();
/// Takes errors and exceptions, and ignores the rest.
void handler(const std::string& condition, const std::string& stackTrace, Engine::Log::Level type);
/// Unhooks the log; the panel's end does it too.
void clear();

} // namespace Common::ExceptionHandler
