// Moments and numbers kept among the stored settings. A damaged value is logged as a warning and yields the
// fallback, so that it cannot stop the game from starting.
#pragma once

#include <string_view>

#include "Engine/core/Time.h"

namespace Common::StoredValue {

/// `fallback` also when there is none.
Engine::DateTime readDate(std::string_view key, Engine::DateTime fallback);
/// In the one text form of dates. Does not flush the stored settings.
void writeDate(std::string_view key, Engine::DateTime moment);
/// `fallback` also when there is none.
int readInt(std::string_view key, int fallback);

} // namespace Common::StoredValue
