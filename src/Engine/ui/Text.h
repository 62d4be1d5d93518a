// Text in its node's rectangle: Chinese and Latin wrapping, outline, `<color=#rrggbb>` spans, shrink to fit.
#pragma once

#include <array>
#include <string>

#include "Engine/ui/Graphic.h"

namespace Engine {

class TextBlock;

/// With an empty rectangle the text is laid out around the node's origin and never wraps or shrinks.
class Text : public Copyable<Text, Graphic> {
public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    const std::string& text() const { return value; }
    void setText(std::string text);
    void setText(int number) { setText(std::to_string(number)); }

    /// Whether the shipped fonts can draw this character.
    static bool hasGlyph(char32_t character);

    float fontSize = 28;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    /// Makes the text smaller until it fits its rectangle.
    bool shrink = true;
    /// Whether `<color>` tags are read.
    bool rich = true;
    bool bold = true;
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor = Black;

    /// As wide as its longest line unwrapped, and as high as it is when wrapped to the node's width.
    Vec2 preferredSize() const override;
    void onAttach() override;
    void load(const Element& element) override;
    void draw(DrawList& list) override;

private:
    enum Purpose { Drawn, Unwrapped, Wrapped, PurposeCount };
    /// The text laid out in a box, kept until the text, its style or the box changes.
    TextBlock& block(Purpose purpose, Vec2 box) const;

    std::string value;
    mutable std::array<std::shared_ptr<TextBlock>, PurposeCount> blocks;
};

} // namespace Engine
