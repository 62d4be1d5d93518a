/*
 * Text and style live here, while `TextBlock` does the layout. Blocks are cached by purpose, so
 * measuring and drawing, which use different boxes, do not displace each other. `setText` drops
 * them all; a changed style field is noticed at the next use, when `block` compares styles.
 */
#include "Engine/ui/Text.h"

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Node.h"
#include "Engine/text/Fonts.h"
#include "Engine/text/TextBlock.h"

namespace Engine {
namespace {

TextStyle styleOf(const Text& text, Vec2 box) {
    // The order of the enums gives the fractions: left, center, right become 0, 0.5, 1, and top,
    // middle, bottom become 1, 0.5, 0.
    const Vec2 alignment(static_cast<float>(text.align) / 2, 1 - static_cast<float>(text.valign) / 2);
    return {text.fontSize, box, alignment, text.lineSpacing, text.wrap, text.shrink, text.rich, text.bold};
}

} // namespace

void Text::setText(std::string text) {
    if (text == value) return;
    value = std::move(text);
    blocks = {};
}

bool Text::hasGlyph(char32_t character) { return Fonts::has(character); }

// A copy lays itself out.
void Text::onAttach() { blocks = {}; }

TextBlock& Text::block(Purpose purpose, Vec2 box) const {
    TextStyle style = styleOf(*this, glm::max(box, 0.0f));
    // Shrinking applies to drawing alone; a preferred size must come from the text at its full
    // font size.
    style.shrink &= purpose == Drawn;
    std::shared_ptr<TextBlock>& cached = blocks[purpose];
    if (!cached || cached->style != style) cached = std::make_shared<TextBlock>(value, style);
    return *cached;
}

Vec2 Text::preferredSize() const {
    return {block(Unwrapped, Vec2(0)).layout.bounds.size().x,
            block(Wrapped, {owner().size().x, 0}).layout.bounds.size().y};
}

void Text::load(const Element& element) {
    if (element.has("text")) setText(replaceAll(element.string("text"), "\\n", "\n"));
    fontSize = element.number("fontSize", fontSize);
    if (fontSize <= 0) element.fail("fontSize must be above zero");
    color = element.color("color", color);
    align = element.choice("align", {"left", "center", "right"}, align);
    valign = element.choice("valign", {"top", "middle", "bottom"}, valign);
    wrap = element.flag("wrap", wrap);
    shrink = element.flag("shrink", shrink);
    rich = element.flag("rich", rich);
    bold = element.flag("bold", bold);
    lineSpacing = element.number("lineSpacing", lineSpacing);
    outline = element.number("outline", outline);
    outlineColor = element.color("outlineColor", outlineColor);
}

void Text::draw(DrawList& list) {
    if (value.empty() || color.a <= 0) return;
    const Rect& area = owner().rect();
    // Colour and outline are passed at drawing time and are not part of the compared style, so
    // changing them needs no new layout.
    block(Drawn, area.size()).draw(list, area.min, {color, outline, outlineColor});
}

} // namespace Engine
