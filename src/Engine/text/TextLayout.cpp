/*
 * Turns a text into placed letters. `readCharacters` decodes it, takes out the color tags and
 * measures each character in ems, so the measures hold at every font size. `fittingSize` then
 * wraps the same characters at smaller and smaller sizes until they fit, and the constructor wraps
 * once more at the chosen size and places the lines. The runs of a `Wrapping` only point into the
 * character list, which has to outlive them.
 */
#include "Engine/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/text/Fonts.h"

namespace Engine {
namespace {

// In ems.
constexpr float LineHeight = 1.25f;
constexpr float BaselineBelowMiddle = 0.355f;
/// Forgives rounding, so that a text fits a box of its own preferred size.
constexpr float Slack = 0.01f;

// Sizes fall by 4% a try, so a text is wrapped at most 26 times before the lower limit is taken.
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestShrink = 0.35f;

constexpr std::u32string_view NeverBeginsLine = U"，。、；：？！）》」』】〕…—～·’”％,.;:?!)]}%~";
constexpr std::u32string_view NeverEndsLine = U"（《「『【〔‘“([{";

struct Character {
    char32_t code;
    std::optional<Color> color;
    /// In ems.
    float advance;
};
using Run = std::span<const Character>;

std::optional<Color> parseTagColor(std::string_view value) {
    static const std::pair<std::string_view, std::string_view> Named[] = {
        {"red", "#e8453c"},    {"green", "#3fa535"}, {"blue", "#2f86d6"}, {"yellow", "#ffd43b"},
        {"orange", "#f58a1f"}, {"white", "#ffffff"}, {"black", "#000000"}};
    // Names are matched without regard to case, as writers of rich text expect ("Green" and "green").
    const auto sameName = [value](std::string_view name) {
        // The characters are compared as unsigned, since `std::tolower` is undefined for negative
        // values.
        return std::ranges::equal(value, name,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    for (const auto& [name, hex] : Named)
        if (sameName(name)) return tryParseColor(hex);
    return tryParseColor(value);
}

/// Applies the tag at the start of `rest` to the open spans and returns its length; zero when it is no tag.
size_t readTag(std::u32string_view rest, std::vector<Color>& spans) {
    constexpr std::u32string_view Open = U"<color=", Close = U"</color>";
    // A closing tag with no open span falls through to zero and stays in the text as ordinary
    // letters.
    if (rest.starts_with(Close) && !spans.empty()) {
        spans.pop_back();
        return Close.size();
    }
    const size_t end = rest.starts_with(Open) ? rest.find(U'>') : rest.npos;
    if (end == rest.npos) return 0;
    // For `<color=red>` the bracket is at 10, the value is the 3 characters from 7 on, and the
    // length returned is 11. An unknown color returns zero, so the tag stays visible.
    const std::optional<Color> color = parseTagColor(encodeUtf8(rest.substr(Open.size(), end - Open.size())));
    if (color) spans.push_back(*color);
    return color ? end + 1 : 0;
}

std::vector<Character> readCharacters(std::string_view text, const TextStyle& style) {
    const std::u32string codes = decodeUtf8(text);
    std::vector<Character> characters;
    std::vector<Color> spans;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const size_t tagLength = style.rich ? readTag(rest, spans) : 0;
        const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
        // A line feed is kept with no width, for the wrapping to find. The innermost open span
        // gives the color, and a span that is never closed runs to the end of the text.
        if (tagLength == 0 && code != U'\r')
            characters.push_back({code, spans.empty() ? std::nullopt : std::optional(spans.back()),
                                  code == U'\n' ? 0 : Fonts::advance(code, style.bold)});
        // At least one character goes each round, or the loop would not end.
        rest.remove_prefix(std::max<size_t>(tagLength, 1));
    }
    return characters;
}

/// Ideographs and full-width signs, between which a line may break without a blank.
bool isWide(char32_t code) { return code >= 0x2E80; }

// The order of the tests matters. No break comes before a blank, so blanks stay at the end of a
// line, where they can be trimmed. A hyphen allows a break in "well-known" but not in "3-4", as
// digits come before 'A'.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (NeverBeginsLine.find(after) != NeverBeginsLine.npos || NeverEndsLine.find(before) != NeverEndsLine.npos)
        return false;
    return isWide(before) || isWide(after) || (before == U'-' && after >= U'A');
}

float widthOf(Run run) {
    float ems = 0;
    for (const Character& character : run) ems += character.advance;
    return ems;
}

struct Wrapping {
    // Fills each line as far as it goes. With letters and blanks of 0.5 em and a limit of 2, "ab
    // cd" overflows at "d" with 2.5; the last chance was before "c", so "ab" becomes a line and
    // "cd" goes on with 1 em.
    Wrapping(Run text, float maxEms) {
        size_t lineStart = 0, lastChance = 0;
        float ems = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t code = text[i].code;
            if (code == U'\n') {
                addLine(text.subspan(lineStart, i - lineStart));
                lineStart = i + 1;
                ems = 0;
                continue;
            }
            if (i > lineStart && mayBreakBetween(text[i - 1].code, code)) lastChance = i;
            ems += text[i].advance;
            // A blank may stick out, as it is trimmed when the line wraps. The first character of
            // a line stays however wide it is, so that every line takes something.
            if (ems <= maxEms + Slack || code == U' ' || i == lineStart) continue;

            // A chance at or before the start of the line belongs to an earlier line, which is why
            // `lastChance` needs no reset.
            splitsWord |= lastChance <= lineStart;
            const size_t end = lastChance > lineStart ? lastChance : i;
            addLine(text.subspan(lineStart, end - lineStart), true);
            lineStart = end;
            ems = widthOf(text.subspan(end, i + 1 - end));
        }
        // Added even when empty, so there is at least one line and `spanEms` never subtracts from
        // zero.
        addLine(text.subspan(lineStart));
    }

    // Only wrapped lines lose their trailing blanks; those before a line feed still count in the
    // width.
    void addLine(Run line, bool wrapped = false) {
        while (wrapped && !line.empty() && line.back().code == U' ') line = line.first(line.size() - 1);
        lines.push_back(line);
        widestEms = std::max(widestEms, widthOf(line));
    }
    /// From the first baseline to the last.
    float spanEms(const TextStyle& style) const {
        return static_cast<float>(lines.size() - 1) * LineHeight * style.lineSpacing;
    }
    /// The gaps above the first line and below the last may stick out of the box.
    bool fits(const TextStyle& style, float fontSize) const {
        const Vec2 room = style.box / fontSize + Slack;
        // One em is added for the letters themselves. A box 100 high at size 28 has room for 3.58
        // ems: three lines need 3.5 and fit, four need 4.75.
        return !splitsWord && (style.box.x <= 0 || widestEms <= room.x) &&
               (style.box.y <= 0 || spanEms(style) + 1 <= room.y);
    }

    std::vector<Run> lines;
    float widestEms = 0;
    bool splitsWord = false;
};

Wrapping wrapAt(Run text, const TextStyle& style, float fontSize) {
    return {text, style.wrap && style.box.x > 0 ? style.box.x / fontSize : INFINITY};
}

/// The largest size at which the text fits; failing that, the largest at which it fits with a word split.
float fittingSize(Run text, const TextStyle& style) {
    std::optional<float> withSplitWord;
    const float smallest = style.fontSize * SmallestShrink;
    for (float size = style.fontSize; size > smallest; size *= ShrinkStep) {
        Wrapping wrapping = wrapAt(text, style, size);
        if (wrapping.fits(style, size)) return size;
        // Cleared to ask the same wrapping again, this time with split words allowed. Sizes only
        // fall, so the first success is the largest.
        wrapping.splitsWord = false;
        if (!withSplitWord && wrapping.fits(style, size)) withSplitWord = size;
    }
    // At the smallest size nothing is checked any more, and the text may stick out of its box.
    return withSplitWord.value_or(smallest);
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) {
    const std::vector<Character> characters = readCharacters(text, style);
    fontSize = style.shrink ? fittingSize(characters, style) : style.fontSize;
    const Wrapping wrapping = wrapAt(characters, style, fontSize);

    const Vec2 size = Vec2(wrapping.widestEms, wrapping.spanEms(style) + LineHeight) * fontSize;
    // With a side of zero the text is placed around the origin: a width of 60 at alignment 0.5
    // runs from -30 to 30.
    bounds.min = (style.box - size) * style.alignment;
    bounds.max = bounds.min + size;

    // The first baseline lies 0.625 + 0.355 = 0.98 em below the top, which is 27.44 at size 28.
    float baseline = bounds.max.y - (LineHeight / 2 + BaselineBelowMiddle) * fontSize;
    for (const Run& run : wrapping.lines) {
        // Each line is aligned by its own width, so short lines are centered or pushed right on
        // their own.
        Line& line = lines.emplace_back(Line{{(style.box.x - widthOf(run) * fontSize) * style.alignment.x, baseline}});
        float x = 0;
        for (const Character& character : run) {
            line.letters.push_back({character.code, character.color, x});
            x += character.advance * fontSize;
        }
        baseline -= LineHeight * style.lineSpacing * fontSize;
    }
}

} // namespace Engine
