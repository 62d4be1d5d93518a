/*
 * Draws text and emoji into Pictures with FreeType. Both functions share one set of faces, opened
 * on first use, and hold its mutex from before they load a glyph until its bitmap has been copied.
 * Text is blended glyph by glyph along a baseline in the given colour, while an emoji is one
 * colour bitmap returned at the font's own size.
 */
#include "assets/pictures/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <stdexcept>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"

namespace Assets {
namespace {

constexpr int SubpixelsPerPixel = 64;

struct Faces {
    Faces() {
        FT_Init_FreeType(&library);
        latin = open(Fonts::LatinBold);
        chinese = open(Fonts::Chinese);
        emoji = open(Fonts::Emoji);
        // Colour bitmaps come in fixed sizes, so the first of them is selected here instead of
        // asking for a pixel size.
        FT_Select_Size(emoji, 0);
    }
    // Also releases the faces that were opened from this library.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face open(const std::string& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face)) throw std::runtime_error(file + ": cannot be read");
        return face;
    }

    FT_Library library = nullptr;
    FT_Face latin, chinese, emoji;
    /// A face holds the one glyph loaded last.
    std::mutex inUse;
};

Faces& faces() {
    static Faces shared;
    return shared;
}

Picture pictureOf(const FT_Bitmap& bitmap, Color ink) {
    Picture picture(Vec2i(bitmap.width, bitmap.rows));
    for (int y = 0; y < picture.size.y; ++y) {
        // Steps by the pitch, as a row may be padded beyond its width.
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        // Other bitmaps hold one byte of coverage a pixel, which becomes the ink's alpha.
        for (int x = 0; x < picture.size.x; ++x)
            picture.at(x, y) = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA
                                   ? fromPremultipliedBgra(row + x * BgraBytesPerPixel)
                                   : toPixel(ink * rgba(255, 255, 255, row[x]));
    }
    return picture;
}

} // namespace

Picture drawText(std::string_view text, int fontPixels, Color color) {
    const std::lock_guard lock(faces().inUse);
    const std::u32string characters = decodeUtf8(text);
    const int margin = fontPixels / 16 + 1, baseline = fontPixels;
    // Room for every character at twice the font's size, and for a line of 1.3 times its height.
    const int widest = fontPixels * 2 * static_cast<int>(characters.size()) + 2 * margin;
    Picture line({widest, fontPixels * 1.3f});
    int pen = margin;
    for (const char32_t c : characters) {
        // Index 0 means that the font lacks the character, so the Chinese face is the fallback.
        const FT_Face face = FT_Get_Char_Index(faces().latin, c) ? faces().latin : faces().chinese;
        FT_Set_Pixel_Sizes(face, 0, fontPixels);
        // A character that fails to load is left out and takes no room.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) continue;
        const FT_GlyphSlot glyph = face->glyph;
        line.blend(pictureOf(glyph->bitmap, color), {pen + glyph->bitmap_left, baseline - glyph->bitmap_top});
        // Advances are in 64ths of a pixel: 640 moves the pen by 10.
        pen += glyph->advance.x / SubpixelsPerPixel;
    }
    return line.region({0, 0}, {pen + margin, line.size.y});
}

Picture drawEmoji(const std::string& text, const std::string& where) {
    constexpr char32_t ColourVariant = 0xfe0f;
    std::u32string characters = decodeUtf8(text);
    // The variation selector would otherwise make a lone emoji count as two characters and be
    // refused below.
    std::erase(characters, ColourVariant);

    const std::lock_guard lock(faces().inUse);
    const FT_Face face = faces().emoji;
    const FT_UInt glyph = characters.size() == 1 ? FT_Get_Char_Index(face, characters[0]) : 0;
    if (!glyph || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || face->glyph->bitmap.rows == 0)
        throw ContentError(where + ": the emoji font has no single character " + text);
    return pictureOf(face->glyph->bitmap, White);
}

} // namespace Assets
