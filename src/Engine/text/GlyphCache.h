// Glyphs rasterised at the sizes in use, on one sheet. When it is full it is emptied and fills again.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/render/ShelfPacker.h"

namespace Engine {

/// In quarters of a pixel, so that nearly equal sizes share their glyphs.
struct GlyphSize {
    static constexpr float StepsPerPixel = 4;

    int em = 0;
    int outline = 0;
    bool operator==(const GlyphSize&) const = default;
};

class GlyphCache {
public:
    static constexpr int SheetSide = 2048;

    struct Glyph {
        /// From the pen, in ems. Empty for a blank.
        Rect box;
        Rect uv;
    };
    struct Rows {
        int first = SheetSide;
        int end = 0;
    };

    static GlyphCache& ins();

    /// A blank when the sheet has no room.
    Glyph get(char32_t character, bool bold, GlyphSize size);
    bool hasOverflowed() const { return overflowed; }
    void clear();
    /// Changes with every `clear`, which makes all glyphs handed out so far invalid.
    int generation() const { return clearCount; }

    /// The rows of the sheet drawn on since the last call.
    Rows takeChangedRows();
    const uint8_t* row(int y) const { return &sheet[static_cast<size_t>(y) * SheetSide]; }

private:
    Glyph add(char32_t character, bool bold, GlyphSize size);

    std::unordered_map<uint64_t, Glyph> glyphs;
    ShelfPacker packer{Vec2i(SheetSide)};
    std::vector<uint8_t> sheet;
    Rows changed;
    int clearCount = 0;
    bool overflowed = false;
};

} // namespace Engine
