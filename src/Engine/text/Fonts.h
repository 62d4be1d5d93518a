// The shipped fonts as one: Latin letters from the rounded face, everything else from the Chinese one.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine::Fonts {

/// One character at one size.
struct GlyphSpec {
    char32_t character = 0;
    bool bold = false;
    /// Pixels to the em.
    float size = 0;
    /// Pixels by which the shape is grown all round.
    float outline = 0;
    /// Columns of the bitmap to a pixel.
    int oversampling = 1;
};

struct Bitmap {
    Vec2i size{0};
    /// From the pen to the top left corner, y up.
    Vec2i corner{0};
    /// From the top row down.
    std::vector<uint8_t> coverage;
};

bool has(char32_t character);
/// In ems.
float advance(char32_t character, bool bold);
Bitmap rasterize(const GlyphSpec& spec);

} // namespace Engine::Fonts
