#include "Engine/text/GlyphCache.h"

#include <algorithm>
#include <utility>

#include "Engine/text/Fonts.h"

namespace Engine {
namespace {

/// Letters stand at fractions of a pixel. Below this size that would blur them, unless they have twice the columns.
constexpr float OversampledBelowPixels = 48;
/// A blank edge, so that filtering never reaches a neighbour.
constexpr int Margin = 2;

} // namespace

GlyphCache& GlyphCache::ins() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::Glyph GlyphCache::get(char32_t character, bool bold, GlyphSize size) {
    const uint64_t key = uint64_t(size.em) << 48 | uint64_t(size.outline) << 32 | uint64_t(character) << 1 | bold;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    return glyphs[key] = add(character, bold, size);
}

GlyphCache::Glyph GlyphCache::add(char32_t character, bool bold, GlyphSize size) {
    const float pixels = static_cast<float>(size.em) / GlyphSize::StepsPerPixel;
    const float outline = static_cast<float>(size.outline) / GlyphSize::StepsPerPixel;
    const int oversampling = pixels < OversampledBelowPixels ? 2 : 1;
    const Fonts::Bitmap bitmap = Fonts::rasterize({character, bold, pixels, outline, oversampling});
    if (bitmap.coverage.empty()) return {};

    const Vec2i cellSize = bitmap.size + 2 * Margin;
    const std::optional<Vec2i> cell = packer.place(cellSize);
    if (!cell) {
        overflowed = true;
        return {};
    }
    sheet.resize(size_t{SheetSide} * SheetSide);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(bitmap.coverage.begin() + ptrdiff_t{y} * bitmap.size.x, bitmap.size.x,
                    sheet.begin() + ptrdiff_t{cell->y + Margin + y} * SheetSide + cell->x + Margin);
    changed = {std::min(changed.first, cell->y), std::max(changed.end, cell->y + cellSize.y)};

    // The quad takes in one texel of the margin, so that its edge fades out.
    const Vec2 texels(bitmap.size + 2);
    const Vec2 texelsPerEm(pixels * static_cast<float>(oversampling), pixels);
    const Vec2 bottomLeft(bitmap.corner.x - 1, bitmap.corner.y - bitmap.size.y - 1);
    const Vec2 onSheet(*cell + Margin - 1);
    return {{bottomLeft / texelsPerEm, (bottomLeft + texels) / texelsPerEm},
            {(onSheet + Vec2(0, texels.y)) / float{SheetSide}, (onSheet + Vec2(texels.x, 0)) / float{SheetSide}}};
}

void GlyphCache::clear() {
    glyphs.clear();
    packer = ShelfPacker(Vec2i(SheetSide));
    std::ranges::fill(sheet, 0);
    overflowed = false;
    ++clearCount;
}

GlyphCache::Rows GlyphCache::takeChangedRows() { return std::exchange(changed, {}); }

} // namespace Engine
