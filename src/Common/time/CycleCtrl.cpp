/*
 * Turns the time since `time` into a count of whole periods. `duration` must be positive, as it is
 * a divisor.
 */
#include "Common/time/CycleCtrl.h"

#include <cmath>

#include "Common/time/TimeText.h"

namespace Common {

using Engine::DateTime;

int CycleCtrl::update() {
    const DateTime now = DateTime::now();
    const float elapsed = static_cast<float>(now - time);
    const int periods = wholeSeconds(elapsed / static_cast<float>(duration));
    if (periods <= 0) return 0;
    // After 150 s of 60 s periods, two are returned and `time` becomes 30 s ago.
    time = now.plusSeconds(-(wholeSeconds(elapsed) % duration));
    return periods;
}

std::string CycleCtrl::getCdCountdownString() const {
    return SecondString::exe(wholeSeconds(duration - std::trunc(DateTime::now() - time)));
}

} // namespace Common
