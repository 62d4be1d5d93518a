// Text in its node's rectangle: Chinese and Latin wrapping, outline, `<color=#rrggbb>` spans, shrink to fit.
#pragma once

#include <string>

#include "Engine/ui/Graphic.h"

namespace Engine {

/// With an empty rectangle the text is laid out around the node's origin and never wraps or shrinks.
class Text : public Copyable<Text, Graphic> {
public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    const std::string& text() const { return value; }
    void setText(std::string text) { value = std::move(text); }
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

    Vec2 preferredSize() const override;
    void load(const Element& element) override;
    void draw(DrawList& list) override;

private:
    std::string value;
};

} // namespace Engine
