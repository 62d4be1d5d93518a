// The clock of the merge stamina: one point back for every two minutes spent below the maximum.
#pragma once

#include <string>

#include "Engine/core/Time.h"

namespace GameMerge::MusicleRecovery {

/// Seconds per regenerated point.
inline constexpr int duration = 120;
inline constexpr const char* TimeKey = "GameMerge_MusicleRecoveryTime";

/// The start of the running interval.
Engine::DateTime& time();

/// From now, stored at once: called as the stamina leaves its maximum.
void start();
void save();
/// A stored text that cannot be read as a date, or none, starts the interval from now.
void load();
/// The points earned since `time`; the part of an interval already run carries over. A clock set back counts as no
/// time passed, and the interval starts again from now.
int recover();
/// "mm:ss" to the next point.
std::string getLeftDuration();

} // namespace GameMerge::MusicleRecovery
