// The cleaner: strolls the hall and sweeps up the nearest litter.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Cleaner {

/// `Work` is on the way to litter, `DoNothing` sweeping it.
enum class State { Init, DoNothing, NotBusy, Rest, Work };

void update(Role& role);
/// Sweeps, or strolls when the floor is clean.
void decide(Role& role);
bool decideWork(Role& role);
/// The litter on the floor nearest the cleaner, even if another cleaner is on the way to it; the earlier wins a tie.
Ref<Rubbish> findTarget(const Role& role);
/// The litter is still on the floor.
bool isTargetValid(const Role& role);
void onCompleteMove(Role& role);
/// The player's order, taken only while strolling.
bool moveTo(Role& role, Vec2 pos);

} // namespace GameSim::Ai_Cleaner
