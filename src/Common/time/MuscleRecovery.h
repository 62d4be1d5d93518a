// Stamina comes back with the wall clock, one point a cycle, while the game is closed as well.
#pragma once

#include "Engine/core/Time.h"

namespace Common {

struct MuscleRecovery {
    enum class State { Idle = 0, Running = 1 };

    static MuscleRecovery& ins();

    /// Polled: starts a cycle when stamina is short, and grants, saves and stores what has come back.
    void exe();

    /// The start of the running cycle.
    Engine::DateTime time;
    State state = State::Idle;
    /// Seconds to the next point, as of the last poll of a running cycle.
    int cooldown = 0;
    /// Seconds a point.
    int cycle = 1800;
};

/// The recovery among the stored settings, as "MuscleRecovery_State" and "MuscleRecovery_Time".
namespace MuscleRecoveryAccess {
/// Stores and flushes.
void save();
/// A missing or unreadable value keeps what is in memory.
void load();
} // namespace MuscleRecoveryAccess

} // namespace Common
