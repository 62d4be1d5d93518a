// The look of an emitter that is ready to produce: a slow pulse and a turning glow.
#pragma once

#include "Engine/scene/Node.h"
#include "GameMerge/board/Entity.h"

namespace GameMerge::EmitStateAnim {

inline constexpr float PulseScale = 1.05f;
inline constexpr float PulseSeconds = 1;
/// Seconds of one turn of the glow's light.
inline constexpr float LightTurnSeconds = 15;

/// Shows the look of an enabled emitter and hides it otherwise; plain items are left alone.
void update(Entity& e);
/// A webbed emitter gets no look.
void show(Entity& e);
void hide(Entity& e);
/// Turns the glow's "Light" for as long as the glow's item lives.
void anim(const Engine::NodeRef& node);

} // namespace GameMerge::EmitStateAnim
