// Canned walks with a continuation. A newer command cancels what is left of an older one.
#pragma once

#include <functional>

#include "GameSim/world/roles/Role.h"

namespace GameSim::RoleCmd {

/// Walks to an end of the street, and is parked there.
void leaveWorld(Role& role);
/// Starts at one end of the street, and is parked at the other.
void walkStreet(Role& role);
/// Takes it out of the world at once and parks it.
void removeFromWorld(Role& role);

/// Never reaches 0: the stroll goes on until a newer command cancels it.
constexpr int Endless = -1;
using StepAction = std::function<void(int count)>;

/// Strolls through the dining hall: `count` + 1 walks, each followed by a pause.
void shopRndMove(Role& role, int count, Action onComplete = {}, StepAction onCompleteStep = {});
void kitchenRndMove(Role& role, int count, Action onComplete = {}, StepAction onCompleteStep = {});
void shopRndMoveLeave(Role& role, int count, StepAction onCompleteStep = {});

} // namespace GameSim::RoleCmd
