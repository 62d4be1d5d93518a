/*
 * Finds a character in the shipped faces, measures it, and draws it with FreeType. Both advance()
 * and rasterize() work from unscaled font units, so an advance holds for any size and a glyph can
 * be drawn at fractional ones. The faces are opened at the first use of the library object and
 * shared from then on; rasterize() changes the glyph slot of a face, so calls must not overlap.
 */
#include "Engine/text/Fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <unordered_map>

#include "Engine/platform/Files.h"

namespace Engine::Fonts {
namespace {

/// The Chinese face is a brush script, lighter than the bold Latin one; this many ems make up the difference.
constexpr float ChineseEmboldening = 0.022f;

// FreeType counts lengths in 64ths of a pixel: 1.5 becomes 96.
FT_Pos toSubpixels(float pixels) { return std::lround(pixels * 64); }
// Factors have 16 fractional bits: 1.5 becomes 98304.
FT_Fixed toFixed(float value) { return std::lround(value * 0x10000); }

class Library {
public:
    struct Source {
        FT_Face face;
        // Zero stands for the face's missing-glyph box.
        FT_UInt index;
        bool isFallback;
    };

    // The first call opens the fonts and throws if one cannot be read; a later call then tries
    // again.
    static Library& ins() {
        static Library library;
        return library;
    }

    /// A character that no face has gets the Latin one's box.
    Source find(char32_t character, bool bold) const {
        const FT_Face latin = bold ? latinBold : latinRegular;
        if (const FT_UInt index = FT_Get_Char_Index(latin, character)) return {latin, index, false};
        if (const FT_UInt index = FT_Get_Char_Index(chinese, character)) return {chinese, index, true};
        return {latin, 0, false};
    }

    void grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library.get(), &stroker) != 0) return;
        FT_Stroker_Set(stroker, toSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, inner area included, and frees the former one.
        // If no stroker can be made, the glyph stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

private:
    Library() = default;

    static FT_Library start() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("Cannot start FreeType");
        return started;
    }

    FT_Face open(const char* name) const {
        const std::filesystem::path file = Files::shippedFolder() / "fonts" / name;
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0)
            throw std::runtime_error("Cannot read the font " + file.string());
        return face;
    }

    /// Owns the faces.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{start(), FT_Done_FreeType};
    // The faces must stay below `library`, since members are initialised in order and open() uses
    // it.
    FT_Face latinRegular = open("Latin.ttf");
    FT_Face latinBold = open("Latin-Bold.ttf");
    FT_Face chinese = open("Chinese.ttf");
};

Bitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    Bitmap bitmap{Vec2i(glyph.bitmap.width, glyph.bitmap.rows), {glyph.left, glyph.top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width; the copy is packed
        // without the gap.
        const uint8_t* row = glyph.bitmap.buffer + static_cast<ptrdiff_t>(y) * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

} // namespace

bool has(char32_t character) { return Library::ins().find(character, true).index != 0; }

float advance(char32_t character, bool bold) {
    static std::unordered_map<char32_t, float> known[2];
    if (const auto found = known[bold].find(character); found != known[bold].end()) return found->second;
    const Library::Source source = Library::ins().find(character, bold);
    FT_Fixed units = 0;
    FT_Get_Advance(source.face, source.index, FT_LOAD_NO_SCALE, &units);
    // In ems: 1024 units in a face of 2048 to the em give 0.5.
    return known[bold][character] = static_cast<float>(units) / source.face->units_per_EM;
}

Bitmap rasterize(const GlyphSpec& spec) {
    const Library::Source source = Library::ins().find(spec.character, spec.bold);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_SCALE) != 0) return {};

    // Scaled by hand, since a TrueType face would round the size to whole pixels.
    FT_Outline* outline = &source.face->glyph->outline;
    // From font units to 64ths of a pixel: at size 32 with 2048 units to the em the factor is 32 *
    // 64 / 2048 = 1, so a full em of 2048 units is 32 pixels.
    const FT_Fixed scale = toFixed(spec.size * 64 / source.face->units_per_EM);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixels);
    if (spec.bold && source.isFallback) {
        const FT_Pos strength = toSubpixels(spec.size * ChineseEmboldening);
        FT_Outline_Embolden(outline, strength);
        // Emboldening adds its weight up and to the right, so half of it is taken back to keep the
        // character centred. At size 50 the strength is 1.1 pixels, or 70 subpixels, and the shift
        // 35.
        FT_Outline_Translate(outline, -strength / 2, -strength / 2);
    }
    // A copy that is ours to free; growing and widening it leaves the face's slot alone.
    if (FT_Get_Glyph(source.face->glyph, &glyph) != 0) return {};
    if (spec.outline > 0) Library::ins().grow(glyph, spec.outline);

    // Widening comes after the outline has grown, so that the outline is equally thick on all
    // sides once the columns are squeezed back.
    const FT_Matrix widen{toFixed(static_cast<float>(spec.oversampling)), 0, 0, toFixed(1)};
    FT_Glyph_Transform(glyph, &widen, nullptr);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // The cast holds only after a successful render, which has put a bitmap glyph in place of the
    // outline. On failure the outline is still there, and is freed below all the same.
    Bitmap bitmap = rendered ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap{};
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace Engine::Fonts
