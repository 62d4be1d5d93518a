// The salesperson: performs at spots in the street and talks passers-by into coming in, each at a point of the
// restaurant's attraction power; with none left it stands and grumbles until the power comes back.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Sales {

/// `Work` performs at a spot, `WorkWalk` walks to one.
enum class State { Init, DoNothing, NotBusy, Rest, Work, WorkWalk, PowerNotEnough };

void update(Role& role);
void decide(Role& role);
/// Off to the next spot, or to grumbling without power. Always true.
bool decideWork(Role& role);
void workEnter(Role& role);
/// Each tick at a spot: ends it when its time is up, and persuades one passer-by within reach.
void work(Role& role);
void workSpeak(Role& role);
void workLeave(Role& role);
/// One step of persuasion for a passer-by who may still be persuaded; the last step sends it to the queue.
bool testCustomer(Role& role);
void powerNotEnoughEnter(Role& role);
void powerNotEnough(Role& role);
/// The player's order, refused while resting; false for a point off the map.
bool moveTo(Role& role, Vec2 pos);
/// A salesperson has no stroll.
void stroll(Role& role);

} // namespace GameSim::Ai_Sales
