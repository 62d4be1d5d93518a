// The one way anything on the board takes damage: an attack on a cell walks down its stack, takes hit points by the
// rules of each kind and lets the dead leave the board.
#pragma once

#include <string_view>
#include <vector>

#include "GameMt/rules/attack/AttackArg.h"

namespace GameMt {

struct Cell;
struct Entity;

namespace Attack {
/// `exe2`, then the hurt entities go to the hit presentation, also when there are none.
void exe(Cell* cell, AttackArg arg = {});
/// Hurts the cell's entities from the top down until one survives, a dying one blocks or a hurtless one blocks. The
/// list of hurt entities is shared and refilled by the next call; a null cell hurts nothing.
const std::vector<Entity*>& exe2(Cell* cell, AttackArg arg = {});
/// A hit collector gives off a copy on every hit, fatal or not.
void hurtCollect(Entity& entity);
/// Whether the piece is an obstacle rather than a plain or special piece.
bool canBlock(const Entity& entity);
} // namespace Attack

namespace DecreaseHp {
inline constexpr std::string_view bombCounterKey = "DecreaseHpLogic1";
inline constexpr std::string_view batchKeyPrefix = "Attack_Id_";

/// False when the piece refuses the hit, which stops the attack.
bool decreaseHp(Entity& entity, AttackArg arg);
/// Only every second blast wave counts.
bool decreaseHp_001(Entity& entity, AttackArg arg);
/// A batch of waves or splashes hurts it once, however many of its cells it reaches.
bool decreaseHp_002(Entity& entity, AttackArg arg);
} // namespace DecreaseHp

} // namespace GameMt
