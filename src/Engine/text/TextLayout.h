// Breaks a text into lines and places its letters. It knows nothing of pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

struct TextStyle {
    float fontSize = 28;
    /// The room for the text. A side of zero sets no limit.
    Vec2 box{0};
    /// Where the text sits in the box, in fractions from the bottom left.
    Vec2 alignment{0.5f};
    float lineSpacing = 1;
    bool wrap = true;
    bool shrink = true;
    bool rich = true;
    bool bold = true;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Letter {
        char32_t character = 0;
        /// Set inside a `<color>` span.
        std::optional<Color> color;
        /// From the left end of its line.
        float x = 0;
    };
    struct Line {
        /// The left end of the baseline, from the bottom left corner of the box.
        Vec2 start{0};
        std::vector<Letter> letters;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    std::vector<Line> lines;
    /// After shrinking.
    float fontSize = 0;
    /// Around the lines, from the bottom left corner of the box.
    Rect bounds;
};

} // namespace Engine
