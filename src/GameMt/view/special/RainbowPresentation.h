// What the player sees of a rainbow at work: it rises off the board over its shadow, sparkles, beams at every piece
// it strikes, wobbles them, and vanishes.
#pragma once

#include <unordered_map>

#include "Engine/core/Math.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"

namespace GameMt {

struct Entity;

namespace RainbowPresentationCtrl {

/// The shadow under each lifted rainbow, from its rise to its end. A level's leftovers are never looked up again,
/// since every level makes new pieces.
inline std::unordered_map<const Entity*, Engine::Ref<Engine::Image>> shadows;

/// Lifts the rainbow off the board to the effect layer, over a shadow.
void playExe(Entity& e);
/// The endless sparkles where the rainbow stands now.
Engine::Tween playExe2(Entity& e);
/// A beam from `pt1` to `pt2`.
void playEffect1(Engine::Vec3 pt1, Engine::Vec3 pt2);
/// The flash of a strike at `pt`.
void playEffect2(Engine::Vec3 pt);
/// A struck piece wobbles until its tweens are killed.
void playEffect3(Entity& e);
/// The end of a lifted rainbow; its tween.
Engine::Tween playDisappear(Entity& e);
/// The end of a rainbow that was not lifted.
Engine::Sequence playDisappear2(Entity& e);

} // namespace RainbowPresentationCtrl

} // namespace GameMt
