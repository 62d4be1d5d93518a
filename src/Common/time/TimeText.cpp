#include "Common/time/TimeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Common {

int wholeSeconds(double seconds) {
    constexpr double Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    if (std::isnan(seconds)) return 0;
    return static_cast<int>(std::clamp(std::trunc(seconds), Lowest, Highest));
}

int wholeSecondsSince(Engine::DateTime start) { return wholeSeconds(Engine::DateTime::now() - start); }

std::string TimeLenString::toString(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

} // namespace Common
