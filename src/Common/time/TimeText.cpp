/*
 * Converts clock differences to whole seconds and seconds to "mm:ss" text.
 */
#include "Common/time/TimeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Common {

int wholeSeconds(double seconds) {
    constexpr double Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    // `clamp` would let NaN through, and converting it to an int is undefined.
    if (std::isnan(seconds)) return 0;
    // The clamp must precede the cast, since converting a double outside the int range is
    // undefined too.
    return static_cast<int>(std::clamp(std::trunc(seconds), Lowest, Highest));
}

int wholeSecondsSince(Engine::DateTime start) { return wholeSeconds(Engine::DateTime::now() - start); }

namespace {
/// At least two digits, the sign not counted among them: -5 is "-05".
std::string twoDigits(int value) { return fmt::format("{:0{}}", value, value < 0 ? 3 : 2); }
} // namespace

// 125 s gives 2 and 5, hence "02:05".
std::string TimeLenString::toString(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

} // namespace Common
