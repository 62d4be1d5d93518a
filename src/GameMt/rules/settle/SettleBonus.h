// The win bonus's passes: the moves left become specials, every special on the board fires, the round and the fall
// loop run, and a new pass follows while the last one converted, fired or moved anything.
#pragma once

#include "Engine/core/Ref.h"

namespace GameMt {

namespace SettleBonus {
/// The board has settled with nothing left to convert or fire.
extern Engine::Action onComplete;

/// Starts the passes; the round's systems must be wired (`EliminateFlow::init`).
void exe();
/// Queues every special piece on the board to fire; true when one was queued.
bool fireAll();
} // namespace SettleBonus

} // namespace GameMt
