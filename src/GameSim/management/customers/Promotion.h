// The promoter, who offers a wave of customers for one video.
#pragma once

#include "Engine/core/Ref.h"

namespace GameSim::Promotion {

void exe();
/// Runs once the player has answered, either way.
inline Engine::Action onComplete;

} // namespace GameSim::Promotion
