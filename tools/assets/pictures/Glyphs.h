// Lettering and emoji as pictures.
#pragma once

#include "assets/pictures/Picture.h"

namespace Assets {

namespace Fonts {
inline constexpr const char* Latin = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
inline constexpr const char* LatinBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline constexpr const char* Chinese = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
inline constexpr const char* Emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
} // namespace Fonts

/// One bold line, as wide as it needs to be.
Picture drawText(std::string_view text, int fontPixels, Color color);
/// Throws `ContentError`, beginning with `where`, unless `text` is a single character that the emoji font has.
Picture drawEmoji(const std::string& text, const std::string& where);

} // namespace Assets
