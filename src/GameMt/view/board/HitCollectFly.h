// What a hit collector gives off at every hit: a copy of its "Subobject" rises over it and flies to its goal's icon,
// where the goal counts it.
#pragma once

#include "Engine/tween/Tween.h"

namespace GameMt {

struct Entity;

namespace HitCollectFly {

/// Rising over the piece: from this scale to `riseScale`, `riseHeight` units up, in `riseSeconds`.
inline constexpr float startScale = 0.2f;
inline constexpr float riseScale = 0.9f;
inline constexpr float riseHeight = 50;
inline constexpr float riseSeconds = 0.5f;
/// The flight to the icon, at this speed in units a second, ends at `arriveScale`.
inline constexpr float flySpeed = 1000;
inline constexpr float arriveScale = 0.7f;
/// Without an icon to fly to, the copy shrinks to this and goes.
inline constexpr float fadeScale = 0.1f;

/// `arrived` runs when the copy's flight is over: at the icon, or where it shrank away when the kind is no goal (and
/// then counts nothing). A collector without a "Subobject" is over at once.
void exe(Entity& collector, const Engine::Action& arrived);

} // namespace HitCollectFly

} // namespace GameMt
