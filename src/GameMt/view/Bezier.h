// The match-three views draw their curved flights with the one curve sampler of the game.
#pragma once

#include "Common/effects/Bezier.h"

namespace GameMt {
namespace Bezier = Common::Bezier;
namespace BezierHelper = Common::BezierHelper;
} // namespace GameMt
