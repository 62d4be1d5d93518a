// A line that the board or a prop button says for a moment, in the shared speech bubble.
#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace GameMt::PropSpeak {

/// The bubble's tail points at `pos` in `parent`'s frame; it goes after `seconds`.
void show(std::string text, float seconds, const Engine::NodeRef& parent, Engine::Vec3 pos);

} // namespace GameMt::PropSpeak
