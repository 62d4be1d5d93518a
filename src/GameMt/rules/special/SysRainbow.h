// Rainbows: the rainbow step of an elimination round, in which each queued rainbow strikes every uncovered plain piece
// of one colour, and the rainbow's combinations with other specials that a swap sets off.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Entity;

namespace SysRainbow {
/// Between two rainbows of one step.
inline constexpr float fireIntervalSeconds = 0.2f;
/// Between the beams of one rainbow.
inline constexpr float beamIntervalSeconds = 0.08f;
/// From a beam to its strike effect.
inline constexpr float beamSeconds = 0.3f;
/// From the strike effect to the hit.
inline constexpr float strikeSeconds = 0.5f;

/// The step is over; the round binds it each time the step starts.
extern Engine::Action onComplete;

/// Takes the rainbow step of the elimination round.
void init();
/// Fires the queued rainbows: swapped ones at their partner's colour, the others each at a colour of its own.
void update();
/// `onComplete` once nothing is outstanding.
void checkComplete(int counter);
/// The rainbow leaves its cell, hitting it, and strikes the pieces one by one; `onComplete` follows the last strike.
void Rainbow_Base(Entity& rainbow, std::vector<Entity*> targets, const Engine::Action& onComplete);
} // namespace SysRainbow

/// The rainbow's combinations of a special swap.
namespace RainbowCtrl {
/// From the last replacement to the combination's end.
inline constexpr float completeSeconds = 1.2f;
/// From a replacement to the new special being set off.
inline constexpr float activateDelaySeconds = 1.0f;
/// From two rainbows' swap to the end of their combination.
inline constexpr float rainbowRainbowSeconds = 1.0f;

/// A rainbow with a line bomb, an area bomb or a flyer: the partner fires, and every uncovered piece of one random
/// colour becomes a copy of it that fires too.
void exe(Entity& rainbow, Entity& target, const Engine::Action& onComplete);
/// Two rainbows become a full-board bomb at the second one's cell.
void rainbow_rainbow(Entity& rainbow1, Entity& rainbow2, const Engine::Action& onComplete);
/// A copy of the partner takes the plain piece's cell, and is set off a moment later.
void replace(Entity& old, const Entity& target);
void complete(Entity& rainbow, const Engine::Action& onComplete);
} // namespace RainbowCtrl

namespace RainbowTargetAllot {
/// The colours of the uncovered plain pieces, stirred by the rules' generator.
std::vector<std::string> getTargetIds();
/// The uncovered plain pieces of the colour, bottom row first.
std::vector<Entity*> getBasesById(const std::string& id);
} // namespace RainbowTargetAllot

} // namespace GameMt
