// A light that fades up over a cell's floor and goes back to the image pool.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMt::TileEffect {

inline constexpr const char* Light = "Map/TileLight";
inline constexpr float FadeSeconds = 0.2f;

/// Beneath the pieces of the main layer; none while the art has no light.
Engine::NodeRef light();

} // namespace GameMt::TileEffect
