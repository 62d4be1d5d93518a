// The swap as the player sees it: the two pieces change places, or try to and come back.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/tween/Tween.h"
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

/// Two pieces crossing: each follows a short curve bowed away from the other, and the one that grows passes in front.
namespace SwapCross {
/// Five points from `from` to `to` through their midpoint shifted by `offset`.
std::vector<Engine::Vec3> path(Engine::Vec3 from, Engine::Vec3 to, Engine::Vec3 offset);
/// A linear move along the path in `seconds`, with a pulse to `scale` and back.
Engine::Sequence presentation(const Engine::NodeRef& node, const std::vector<Engine::Vec3>& path, float seconds,
                              float scale);
} // namespace SwapCross

} // namespace GameMt
