// The win bonus as the player sees it: a glowing trail from the step counter to each piece that a leftover move turns
// into a special, and the new special popping up.
#pragma once

#include "Engine/tween/Tween.h"

namespace GameMt {

struct Entity;

namespace StepTransitionPresentation {
/// The pooled trail image under the HUD.
inline constexpr const char* trailImage = "General/StepTransition";
/// Board units a second.
inline constexpr float trailSpeed = 1200;

/// The trail's flight to a world position; the caller chains the replacement on its completion. Empty while the HUD
/// or its trail image is missing.
Engine::Tween fly(Engine::Vec3 target);
/// The new special, already in its cell, appears with a flash and pops.
void replace(Entity& eNew);
/// Removes every trail, flying or pooled.
void clearAll();
} // namespace StepTransitionPresentation

} // namespace GameMt
