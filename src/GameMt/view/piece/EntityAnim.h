// The named animation states through which the rules and the board's views move a piece's view.
#pragma once

#include <string_view>

#include "Engine/anim/Animator.h"

namespace GameMt {

struct Entity;

namespace EntityAnimPlay {
/// Only when the animator exists and has a state of that name; otherwise nothing.
void play(const Engine::Ref<Engine::Animator>& animator, std::string_view name);

void appear(Entity& e);
void fly(Entity& e);
void idle(Entity& e);
void fall(Entity& e);
void landing(Entity& e);
void hurt(Entity& e);
void collected(Entity& e);
void activate(Entity& e);
/// The hit points, as a number or as the parts still standing.
void hp(Entity& e);
/// A kind that reacts to hits bobs and wobbles.
void shake(Entity& e);
} // namespace EntityAnimPlay

namespace AnimHelper {
/// Frames that play at `rate` a second, as seconds at `speed`.
float calcTiming(int frame, float speed, int rate);
} // namespace AnimHelper

namespace AnimatorHelper {
/// The length of the animator's clip of that name, or nothing.
std::optional<float> getClip(const Engine::Ref<Engine::Animator>& animator, std::string_view name);
} // namespace AnimatorHelper

} // namespace GameMt
