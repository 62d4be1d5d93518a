// The level scene's canvas, for the props that turn screen points into canvas points.
#pragma once

#include "Engine/ui/Canvas.h"

namespace GameMt::CanvasMgr {

/// Set by the level's start-up.
inline Engine::Ref<Engine::Canvas> main;
inline Engine::NodeRef mainRt;

} // namespace GameMt::CanvasMgr
