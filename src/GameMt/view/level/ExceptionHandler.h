// The level's error log: every error and exception that the log hears while a level runs, newest first, for the
// developer overlay's error page. Only the overlay subscribes it, so without the debug switch it hears nothing.
#pragma once

#include <string>

#include "Engine/core/Log.h"
#include "Engine/ui/InputField.h"

namespace GameMt::ExceptionHandler {

/// A longer log loses one character from its end with each entry, as the shared error panel's does.
inline constexpr size_t TrimAboveCharacters = 10;

/// Newest entry first. It lives for the process, so a later level's page shows the entries of earlier ones too.
inline std::string sb;
/// The field that shows the log: the error page of the running level's overlay, or none.
inline Engine::Ref<Engine::InputField> output;

/// Subscribes `handler` to the log; at most one subscription is live.
void exe();
/// Unsubscribes it; nothing when it is not subscribed. Every level release calls it.
void clear();
/// Whether the log is heard.
bool subscribed();
/// Takes errors and exceptions as "message\ntrace\n\n" at the front, and ignores the rest.
void handler(const std::string& condition, const std::string& stackTrace, Engine::Log::Level type);

} // namespace GameMt::ExceptionHandler
