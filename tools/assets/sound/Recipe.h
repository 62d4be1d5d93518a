// Synthesis recipes: short effects made from tones and noise, shaped by a chain of sound effects.
#pragma once

#include <string>
#include <string_view>

#include "assets/sound/Mastering.h"

namespace Assets {

/// The mastered clip of a recipe; `where` is the file, for errors. Throws `ContentError` naming file and line.
Samples playRecipe(std::string_view text, const std::string& where);

} // namespace Assets
