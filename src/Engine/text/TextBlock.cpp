/*
 * Draws a laid-out text with cached glyphs that suit its size on the screen. `draw` picks the
 * glyph size, `fetch` refills a glyph list when that size or the cache's generation has changed,
 * and `drawLetters` walks the layout and that list in step. The size and frame of the last draw
 * are kept to tell a text that is changing size from a steady one.
 */
#include "Engine/text/TextBlock.h"

#include "Engine/core/Time.h"
#include "Engine/render/DrawList.h"

namespace Engine {
namespace {

constexpr float SmallestPixels = 6;
constexpr float LargestPixels = 220;
/// A text that is changing size takes the next of a few fixed sizes, this far apart, instead of a new one each frame.
constexpr float LadderStep = 1.4f;

// Rounds up to a power of the step: 30 pixels lie between 28.9 and 40.5 and take 40.5.
float nextOnLadder(float pixels) { return std::pow(LadderStep, std::ceil(std::log(pixels) / std::log(LadderStep))); }

int toSteps(float pixels) { return static_cast<int>(std::lround(pixels * GlyphSize::StepsPerPixel)); }

} // namespace

void TextBlock::draw(DrawList& list, Vec2 origin, const Look& look) {
    const Vec2 margin(look.outline);
    if (!list.isVisible({origin + layout.bounds.min - margin, origin + layout.bounds.max + margin})) return;
    const float shownPixels = layout.fontSize * list.pixelsPerUnit();
    // Written as a negation so that NaN is turned away too.
    if (!(shownPixels >= 1)) return;

    // Only the first draw in a frame decides this; a frame without a draw counts as steady.
    if (const int64_t now = Time::frameCount(); now != lastFrame)
        isScaling = lastPixels > 0 && now == lastFrame + 1 && toSteps(shownPixels * 16) != toSteps(lastPixels * 16);
    lastFrame = Time::frameCount();
    lastPixels = shownPixels;
    const float pixels = glm::clamp(isScaling ? nextOnLadder(shownPixels) : shownPixels, SmallestPixels, LargestPixels);

    // The outline goes first, so that the fill covers its inner part.
    if (look.outline > 0) {
        // The outline shrinks with a text that had to.
        fetch(outlines, {toSteps(pixels), toSteps(pixels * look.outline / style.fontSize)});
        drawLetters(list, outlines, origin, look.outlineColor * Color(1, 1, 1, look.color.a), false);
    }
    fetch(fills, {toSteps(pixels)});
    drawLetters(list, fills, origin, look.color, true);
}

void TextBlock::fetch(Glyphs& glyphs, GlyphSize size) const {
    GlyphCache& cache = GlyphCache::ins();
    if (glyphs.size == size && glyphs.generation == cache.generation()) return;
    glyphs.ofLetters.clear();
    for (const TextLayout::Line& line : layout.lines)
        for (const TextLayout::Letter& letter : line.letters)
            glyphs.ofLetters.push_back(cache.get(letter.character, style.bold, size));
    glyphs.size = size;
    glyphs.generation = cache.generation();
}

void TextBlock::drawLetters(DrawList& list, const Glyphs& glyphs, Vec2 origin, Color color, bool colorSpans) const {
    const Paint plain = list.paint(color);
    const GlyphCache::Glyph* next = glyphs.ofLetters.data();
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 start = origin + line.start;
        // Rows are not snapped during scaling, where lines would visibly jump.
        if (!isScaling) start.y = list.snapToPixelRow(start.y);
        for (const TextLayout::Letter& letter : line.letters) {
            // Advances even for a glyph with an empty box, or later letters would get the wrong
            // glyphs.
            const GlyphCache::Glyph& glyph = *next++;
            if (glyph.box.min == glyph.box.max) continue;
            const Vec2 pen(start.x + letter.x, start.y);
            list.rect({pen + glyph.box.min * layout.fontSize, pen + glyph.box.max * layout.fontSize},
                      {Texture::Glyphs, glyph.uv},
                      colorSpans && letter.color ? list.paint(*letter.color * Color(1, 1, 1, color.a)) : plain);
        }
    }
}

} // namespace Engine
