/*
 * Checks how the canvas picks the side it matches from the screen's proportions, and that the
 * choice is reported only when it changes. Each test sets the pixel size first, because the
 * adaptation works from the current screen.
 */
#include "Common/scene/ScreenAdaptation.h"

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class ScreenAdaptationTest : public EngineTest {
protected:
    // The adaptation needs a canvas to act on, and the size check later finds it by this name.
    ScreenAdaptationTest() { Node::create("Canvas")->add<Canvas>(); }
};

struct ScreenCase {
    Vec2i pixels;
    Canvas::Match matched;
    /// The canvas along the matched side, in units.
    float matchedSide;
};

} // namespace

TEST_F(ScreenAdaptationTest, ScreensUpTo9By16MatchTheWidthAndWiderOnesTheHeight) {
    // Width over height decides: 1080 / 1920 is 0.5625, the limit, which still matches the width.
    // 1080 / 1800 is 0.6 and matches the height. The cases alternate, so each has to undo the one
    // before.
    const ScreenCase cases[] = {
        {{1080, 1920}, Canvas::Match::Width, Screen::DesignSize.x},
        {{1080, 1800}, Canvas::Match::Height, Screen::DesignSize.y},
        {{1080, 2340}, Canvas::Match::Width, Screen::DesignSize.x},
    };
    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(testing::Message() << screen.pixels.x << " x " << screen.pixels.y);
        Screen::setPixelSize(screen.pixels);
        Common::ScreenAdaptation::exe();

        EXPECT_EQ(Canvas::match(), screen.matched);
        const Vec2 canvas = Scenes::find("Canvas")->size();
        EXPECT_FLOAT_EQ(screen.matched == Canvas::Match::Width ? canvas.x : canvas.y, screen.matchedSide);
    }
}

TEST_F(ScreenAdaptationTest, SaysWhetherItChangedTheCanvasSetting) {
    Screen::setPixelSize({1080, 1920});
    EXPECT_TRUE(Common::ScreenAdaptation::exe());
    // The screen is the same as in the call before, so there is nothing to change.
    EXPECT_FALSE(Common::ScreenAdaptation::exe());
    Screen::setPixelSize({1080, 1800});
    EXPECT_TRUE(Common::ScreenAdaptation::exe());
}
