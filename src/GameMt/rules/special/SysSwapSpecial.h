// The first step of the round after a player swap of two pieces of which one at least is special: the pair's
// combined effect, which queues pieces or plans blasts for the later steps, some after a short staging.
#pragma once

#include "Engine/core/Ref.h"
#include "GameMt/rules/swap/SwapType.h"

namespace GameMt {

namespace SysSwapSpecial {
/// Two flyers: before the round goes on.
inline constexpr float gunGunSeconds = 0.5f;
/// Two area bombs, or an area bomb with a line bomb: the staging before the round goes on.
inline constexpr float bombAreaSeconds = 1.0f;

/// The step is over; the round binds it each time the step starts.
extern Engine::Action onComplete;

/// Takes the swap's step of the elimination round.
void init();
/// The combination of the last swap, or `onComplete` at once when the round follows no swap.
void update();
void route(SwapType type, Entity& e1, Entity& e2);

void Rainbow_Rainbow(Entity& e1, Entity& e2);
/// `isArea` is not read: the rainbow tells its partner's kind by its skill.
void Rainbow_BombH_BombV(Entity& e1, Entity& e2, bool isArea);
void Rainbow_Gun(Entity& e1, Entity& e2);
void Gun_Gun(Entity& e1, Entity& e2);
void Gun_Bomb(Entity& e1, Entity& e2);
void BombArea_BombArea(Entity& e1, Entity& e2);
void BombArea_BombH(Entity& e1, Entity& e2);
void BombArea_BombV(Entity& e1, Entity& e2);
void BombH_BombV(Entity& e1, Entity& e2);
/// The staging of an area bomb with a line bomb.
void whirl(Entity& e1, Entity& e2);
/// `onComplete` after `seconds`, or at once for 0.
void delayComplete(float seconds);
} // namespace SysSwapSpecial

} // namespace GameMt
