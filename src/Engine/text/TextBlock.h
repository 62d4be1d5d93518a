// A text in one style, laid out once and drawn frame after frame with glyphs of the size it has on the screen.
#pragma once

#include "Engine/text/GlyphCache.h"
#include "Engine/text/TextLayout.h"

namespace Engine {

class DrawList;

class TextBlock {
public:
    struct Look {
        Color color = White;
        float outline = 0;
        Color outlineColor = Black;
    };

    TextBlock(std::string_view text, const TextStyle& textStyle) : style(textStyle), layout(text, textStyle) {}

    /// `origin` is the bottom left corner of the style's box.
    void draw(DrawList& list, Vec2 origin, const Look& look);

    const TextStyle style;
    const TextLayout layout;

private:
    /// The glyph of each letter, in order, and what they were fetched for.
    struct Glyphs {
        std::vector<GlyphCache::Glyph> ofLetters;
        GlyphSize size;
        int generation = 0;
    };

    void fetch(Glyphs& glyphs, GlyphSize size) const;
    void drawLetters(DrawList& list, const Glyphs& glyphs, Vec2 origin, Color color, bool colorSpans) const;

    Glyphs fills, outlines;
    float lastPixels = 0;
    int64_t lastFrame = -1;
    bool isScaling = false;
};

} // namespace Engine
