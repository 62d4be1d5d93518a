// A bubble that opens the publicity panel. No article carries one: the HUD has a button for it.
#pragma once

#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim::UiTipPublicity {

Ref<ButtonBubble> createAndShow(const Ref<Article>& article);
/// Says how many customers a video brings.
void ad();

} // namespace GameSim::UiTipPublicity
