// Conveyor belts: once per move, after the first fall that moved something, every belt shifts its pieces one cell on.
#pragma once

#include "Engine/core/Ref.h"

namespace GameMt {

struct Conveyor;

namespace ConveyorSys {
/// Runs when the belts are done, shifted or not; the move flow binds it to its next elimination round.
extern Engine::Action onComplete;
/// The belts may shift once more in this move.
extern bool trigger;

/// At the start of every move.
void setEnabledOnce();
/// After a fall loop in which something fell: shifts the belts if this move has not yet, then completes.
void update();
/// Each element's main piece goes to the next element, the last one's to the first; an empty element travels too.
void handle(const Conveyor& belt);
} // namespace ConveyorSys

} // namespace GameMt
