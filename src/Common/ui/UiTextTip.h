// A line of text that floats up over the active scene for a moment and fades: news that needs no answer.
#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace Common::UiTextTip {

inline constexpr const char* TemplatePath = "Common/Ui/TextTip";

/// Shown in the active scene's popup layer, `dockBottom` units above its bottom edge, for `seconds` before it fades.
Engine::NodeRef createAndShow(std::string text, float seconds, float dockBottom);

} // namespace Common::UiTextTip
