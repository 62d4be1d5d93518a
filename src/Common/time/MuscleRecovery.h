// Stamina comes back with the wall clock, one point a cycle.
#pragma once

#include "Engine/core/Time.h"

namespace Common {

struct MuscleRecovery {
    enum class State { Idle, Running };

    static MuscleRecovery& ins();

    /// Polled: starts a cycle when stamina is short, and grants what has come back.
    void exe();

    /// The start of the running cycle.
    Engine::DateTime time;
    State state = State::Idle;
    /// Seconds to the next point, as of the last poll.
    int cooldown = 0;
    int cycle = 1800;
};

namespace MuscleRecoveryAccess {
void save();
void load();
} // namespace MuscleRecoveryAccess

} // namespace Common
