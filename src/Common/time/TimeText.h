// Time measured on the wall clock from a recorded moment, and the "mm:ss" texts that show it.
#pragma once

#include <string>

#include "Engine/core/Time.h"

namespace Common {

/// Truncated towards zero and held within the range of an int, so that an unset start gives the largest int.
int wholeSeconds(double seconds);
/// The whole seconds from `start` to now.
int wholeSecondsSince(Engine::DateTime start);

namespace TimeLenString {
/// "mm:ss"; the minutes are not capped, so 7500 s is "125:00".
std::string toString(int seconds);
} // namespace TimeLenString

namespace SecondString {
inline std::string exe(int seconds) { return TimeLenString::toString(seconds); }
} // namespace SecondString

} // namespace Common
