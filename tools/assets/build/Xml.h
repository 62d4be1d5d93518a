// Turns expanded markup back into XML text.
#pragma once

#include "Engine/core/Markup.h"

namespace Assets {

/// Fit for character data and for a quoted attribute alike.
std::string escapeXml(std::string_view text);
std::string toXml(const Engine::Element& element);

} // namespace Assets
