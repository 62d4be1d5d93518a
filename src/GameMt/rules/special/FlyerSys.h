// The flyer step of an elimination round: each queued flyer takes off, hitting its cell and the four around it, then
// flies to one target and hits it; a carried bomb blasts where it lands.
#pragma once

#include <vector>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Cell;
struct Entity;

namespace FlyerSys {
/// The step is over.
extern Engine::Action onComplete;
/// A flyer of this step carried a bomb or set a special piece off, so the bombs fire again.
extern bool hasBomb;
/// Flyers of this step still in the air or waiting to take off.
extern int counter;
/// The flyers of this step, chain take-offs included, in the order they joined.
extern std::vector<Entity*> guns;

/// Fills the round's flyer step; once a level, before the round's `init`.
void init();
void update();
void attack(Entity& gun);
/// The take-off's hits; nothing for a flyer that stood on no cell.
void attackCell(Cell* cell);
/// A carried bomb is queued to blast at `cell`.
void handleBomb(Entity& gun, Cell& cell);
void checkComplete();
} // namespace FlyerSys

} // namespace GameMt
