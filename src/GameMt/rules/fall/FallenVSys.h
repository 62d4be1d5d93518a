// Pieces that are brought down to the bottom as a goal are collected once they reach it.
#pragma once

#include "Engine/core/Ref.h"

namespace GameMt {

struct Entity;

namespace FallenVSys {
/// Runs at once after every collection; the move flow binds it to the next fall loop.
extern Engine::Action onComplete;

/// After every elimination round: collects each such piece on the bottom row or on a blocker, but none standing on
/// a portal's entry.
void update();
/// Off the board and off to its goal.
void collect(Entity& entity);
} // namespace FallenVSys

} // namespace GameMt
