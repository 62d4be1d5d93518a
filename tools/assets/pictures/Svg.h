// Draws SVG text.
#pragma once

#include "assets/pictures/Picture.h"

namespace Assets {

/// Throws `ContentError`, beginning with `where`.
Picture drawSvg(std::string_view svg, Vec2i pixels, const std::string& where);
/// The picture in a form that an `<image>` can refer to.
std::string dataUrl(const Picture& picture);

} // namespace Assets
