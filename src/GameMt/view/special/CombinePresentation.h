// What the player sees when a match forms a special piece: the matched pieces glide together under lights, and the
// new piece pops up where they meet.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace GameMt {

struct Entity;

namespace CombinePresentation {

/// The pieces and their lights reach `pos` together, when the rules carry on.
inline constexpr float glideSeconds = 0.4f;

/// `entities`: the matched pieces, already out of their cells; `entity`: the new piece, not yet shown; `pos`: the
/// board position of its cell.
void exe(const std::vector<Entity*>& entities, Entity& entity, Engine::Vec3 pos);
void effect(const Entity& entity, Engine::Vec3 pos);
/// The pieces go back to the pool as they arrive.
void aggregate(const std::vector<Entity*>& entities, Engine::Vec3 pos);
void showEntity(Entity& entity, Engine::Vec3 pos);

} // namespace CombinePresentation

} // namespace GameMt
