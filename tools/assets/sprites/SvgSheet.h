// Sprites drawn from SVG: one for each symbol of a sheet, or one for a whole file. See docs/markup.md.
#pragma once

#include "Engine/core/Markup.h"
#include "assets/sprites/SpriteLibrary.h"

namespace Assets {

/// `root` is the expanded file and `path` its resource path. A `<library>` makes no sprites.
std::vector<SpriteSource> readSvgSheet(const Element& root, const std::string& path);

} // namespace Assets
