// The swap as the player sees it: the two pieces change places, or try to and come back.
#pragma once

#include "GameMt/rules/swap/SwapType.h"

namespace GameMt {

struct Entity;

namespace SwapPresentation {
/// The seconds of an accepted swap, which the move flow waits for.
inline constexpr float swapSeconds = 0.2f;
/// A refused swap travels at this speed, in board units a second.
inline constexpr float denySpeed = 300;

/// `e1` was dragged onto `e2`; the rules have exchanged their cells already.
void exe(Entity& e1, Entity& e2, float duration, SwapType type);
/// A refusal: both pieces go over and back, or the dragged one nudges against a piece that cannot move.
void deny(Entity& e1, Entity& e2);
/// Both pieces travel to each other's place and back.
void deny2(Entity& e1, Entity& e2);
/// 1 `e1` left of `e2`, 2 right of it, 3 above, 4 below.
int orien(const Entity& e1, const Entity& e2);
} // namespace SwapPresentation

} // namespace GameMt
