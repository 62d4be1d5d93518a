// The restaurant as it opens, in the window shapes of a phone, a tall phone and a tablet: what stands over the world
// stays clear of the HUD, and the way into the next level does so however the view pans.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/scene/Scenes.h"
#include "support/GameTest.h"

using namespace Engine;

namespace glm {
inline void PrintTo(const ivec2& size, std::ostream* out) { *out << size.x << " x " << size.y; }
} // namespace glm

namespace {

class OpeningViewTest : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    /// A new player's first visit, as its script plays it, whose stories leave the view where the restaurant opens.
    /// Its shots are left out: they are for the eye.
    void firstVisit() {
        setup.game.size = GetParam();
        std::ifstream file("tests/play/first-visit.play");
        ASSERT_TRUE(file) << "run from the source folder";
        std::string script;
        for (std::string line; std::getline(file, line);)
            if (!line.starts_with("shot ")) script += line + "\n";
        start().run(script, "first-visit.play");
    }
};

} // namespace

TEST_P(OpeningViewTest, TheDisplayBoardsPowerStandsClearOfTheRightHandColumn) {
    firstVisit();
    const Rect power = game->find("CustomerAttract/Frame")->worldRect();
    for (const char* column : {"Border/Right", "Border/Right2"}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(power.overlaps(game->find(column)->worldRect()));
    }
}

TEST_P(OpeningViewTest, TheMatchThreeEntryStaysClearOfTheRightHandColumnsAsTheViewPans) {
    firstVisit();
    bool inReach = false;
    // Where the restaurant opens, then the kitchen's corner a little further right, then well to the left.
    for (const char* pan : {"", "drag 300 500 360 500 0.5\nwait 0.5", "drag 360 500 100 500 0.5\nwait 0.5"}) {
        SCOPED_TRACE(*pan ? pan : "where the restaurant opens");
        game->run(pan);
        const Rect frame = game->find("Bubble/MatchThree/Frame")->worldRect();
        inReach = inReach || frame.max.x <= game->find("Ui/Border")->worldRect().max.x;
        for (const char* part : {"Bubble/MatchThree/Frame", "Bubble/MatchThree/Muscle"})
            for (const char* column : {"Border/Right", "Border/Right2"}) {
                SCOPED_TRACE(fmt::format("{} and {}", part, column));
                EXPECT_FALSE(game->find(part)->worldRect().overlaps(game->find(column)->worldRect()));
            }
    }
    EXPECT_TRUE(inReach) << "kept off the screen for good is no way to stay clear";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, OpeningViewTest,
                         testing::Values(Vec2i(540, 960), Vec2i(450, 975), Vec2i(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });
