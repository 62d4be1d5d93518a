// Counts the periods of a fixed length that have passed on the wall clock.
#pragma once

#include <string>

#include "Engine/core/Time.h"

namespace Common {

struct CycleCtrl {
    /// The whole periods since the last call that counted any; the part of a period already run counts towards the
    /// next one.
    int update();
    /// What is left of the running period, as "mm:ss".
    std::string getCdCountdownString() const;

    /// Seconds.
    int duration = 60;
    /// The start of the running period.
    Engine::DateTime time;
};

} // namespace Common
