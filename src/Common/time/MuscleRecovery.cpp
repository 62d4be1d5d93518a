/*
 * Gives stamina back through a two-state machine that `exe` advances by one step a poll. Idle
 * waits until stamina is below the maximum; Running measures the time since `time` and grants
 * whole cycles. As only the start is stored, time spent with the game closed counts once `load`
 * has restored it.
 */
#include "Common/time/MuscleRecovery.h"

#include <algorithm>

#include "Common/account/Account.h"
#include "Common/time/StoredValue.h"
#include "Common/time/TimeText.h"
#include "Engine/core/Log.h"
#include "Ox/data/DataPersist.h"

namespace Common {

namespace {

constexpr const char* StateKey = "MuscleRecovery_State";
constexpr const char* TimeKey = "MuscleRecovery_Time";
// Must differ from each State value, so that `load` can tell an absent entry from a stored state.
constexpr int NoStoredState = -1;

} // namespace

MuscleRecovery& MuscleRecovery::ins() {
    static MuscleRecovery recovery;
    return recovery;
}

void MuscleRecovery::exe() {
    CurrentMax& muscle = Account::ins().muscle;
    if (state == State::Idle) {
        if (muscle.current >= muscle.max) return;
        time = Engine::DateTime::now();
        state = State::Running;
        MuscleRecoveryAccess::save();
        return;
    }

    // With 1800 s cycles, 4000 s grant two points: 2 of 5 becomes 4, and a new cycle starts now.
    // After 9000 s the five points are capped at 5 and the state turns Idle.
    const int elapsed = wholeSecondsSince(time);
    cooldown = static_cast<int>(std::max<int64_t>(0, int64_t{cycle} - elapsed));
    if (elapsed < cycle) return;

    // Recovery fills up to the maximum and never takes away a point that a video gave above it; the part of a cycle
    // run beyond the whole ones is not carried over.
    muscle.current = std::max(muscle.current, std::min(muscle.max, muscle.current + elapsed / cycle));
    AccountPersist::save();
    if (muscle.current < muscle.max)
        time = Engine::DateTime::now();
    else
        state = State::Idle;
    MuscleRecoveryAccess::save();
}

void MuscleRecoveryAccess::save() {
    const MuscleRecovery& recovery = MuscleRecovery::ins();
    Ox::DataPersist::setInt(StateKey, static_cast<int>(recovery.state));
    StoredValue::writeDate(TimeKey, recovery.time);
    Ox::DataPersist::save();
}

void MuscleRecoveryAccess::load() {
    MuscleRecovery& recovery = MuscleRecovery::ins();
    const int state = StoredValue::readInt(StateKey, NoStoredState);
    // The number is checked before the cast, so a stored 7 never becomes a State that `exe` would
    // treat as running.
    if (state == static_cast<int>(MuscleRecovery::State::Idle) ||
        state == static_cast<int>(MuscleRecovery::State::Running))
        recovery.state = static_cast<MuscleRecovery::State>(state);
    else if (state != NoStoredState)
        Engine::Log::warning("the stored {} is {}, which is no state; the recovery stays as it is", StateKey, state);
    recovery.time = StoredValue::readDate(TimeKey, recovery.time);
}

} // namespace Common
