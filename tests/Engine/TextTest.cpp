/*
 * Checks line breaking, colour tags and shrinking by laying out short texts and reading the
 * letters back. linesOf() turns a layout into plain strings, and wrapped() takes its box width
 * from another text, so expected breaks need no font measurements. Colours are read from the
 * letters, since the strings do not carry them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/text/TextLayout.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TextTest : public EngineTest {
protected:
    static std::vector<std::string> linesOf(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            std::u32string codes;
            for (const TextLayout::Letter& letter : line.letters) codes += letter.character;
            lines.push_back(encodeUtf8(codes));
        }
        return lines;
    }

    /// Lays out `text` in a box as wide as `widthOf` is on one line, and a little more.
    static std::vector<std::string> wrapped(std::string_view text, std::string_view widthOf) {
        // Wrapping and shrinking are off to get the natural width. The extra 0.5 keeps rounding
        // from breaking a text of just that width.
        const float width = TextLayout(widthOf, {.wrap = false, .shrink = false}).bounds.size().x;
        return linesOf(TextLayout(text, {.box = {width + 0.5f, 0}, .shrink = false}));
    }
};

} // namespace

TEST_F(TextTest, LatinWrapsAtBlanksAndChineseBetweenSignsThatMayPart) {
    EXPECT_THAT(wrapped("Maple Street Bistro", "Maple Street"), ElementsAre("Maple Street", "Bistro"));
    // The width has no room for the second word, which goes down whole instead of being cut.
    EXPECT_THAT(wrapped("Maple Street Bistro", "Maple Stre"), ElementsAre("Maple", "Street", "Bistro"));
    EXPECT_THAT(wrapped("枫叶街小馆欢迎", "枫叶街小"), ElementsAre("枫叶街小", "馆欢迎"));
    // A comma never begins a line, so the character before it goes down with it.
    EXPECT_THAT(wrapped("枫叶街小馆，欢迎", "枫叶街小馆"), ElementsAre("枫叶街小", "馆，欢迎"));
    // A line may break between Chinese and Latin, but Pizza stays in one piece.
    EXPECT_THAT(wrapped("点Pizza吧", "Pizza"), ElementsAre("点", "Pizza", "吧"));
    EXPECT_THAT(wrapped("a\nb", "ab"), ElementsAre("a", "b"));
}

TEST_F(TextTest, ColourTagsColourTheirSpanAndAreNotShown) {
    const TextLayout layout("a<color=#ff0000>b<color=green>c</color></color>d<color=nope>", {});
    // An unknown colour name makes no tag, so its text stays visible.
    ASSERT_THAT(linesOf(layout), ElementsAre("abcd<color=nope>"));
    const auto& letters = layout.lines[0].letters;
    EXPECT_FALSE(letters[0].color);
    EXPECT_EQ(letters[1].color, Color(1, 0, 0, 1));
    // The name green gives this shade, not pure (0, 1, 0).
    EXPECT_EQ(letters[2].color, tryParseColor("#3fa535"));
    EXPECT_FALSE(letters[3].color);
    EXPECT_THAT(linesOf(TextLayout("<color=red>x</color>", {.rich = false})), ElementsAre("<color=red>x</color>"));
    const TextLayout capitalised("<color=Green>x</color>", {});
    ASSERT_THAT(linesOf(capitalised), ElementsAre("x"));
    EXPECT_EQ(capitalised.lines[0].letters[0].color, tryParseColor("#3fa535"));
}

TEST_F(TextTest, ShrinkingMakesALongTextFitItsBox) {
    const std::string text = "The kitchen is open from nine until late";
    const Vec2 box{200, 80};
    const TextLayout shrunk(text, {.fontSize = 40, .box = box});
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_LE(shrunk.bounds.size().x, box.x + 0.5f);
    // Several lines show that the text wraps at the smaller size instead of shrinking onto one
    // line.
    EXPECT_GT(shrunk.lines.size(), 2u);
    EXPECT_EQ(fmt::format("{}", fmt::join(linesOf(shrunk), " ")), text) << "no word is split";
    EXPECT_EQ(TextLayout(text, {.fontSize = 40, .box = box, .shrink = false}).fontSize, 40);
    // A text that already fits keeps its size.
    EXPECT_EQ(TextLayout("Hi", {.fontSize = 40, .box = box}).fontSize, 40);
}
