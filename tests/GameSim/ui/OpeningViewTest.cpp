// The restaurant as it opens, in the window shapes of a phone, a tall phone and a tablet: what stands over the world
// stays clear of the HUD.
#include <gtest/gtest.h>

#include "Engine/scene/Scenes.h"
#include "support/GameTest.h"

using namespace Engine;

namespace glm {
inline void PrintTo(const ivec2& size, std::ostream* out) { *out << size.x << " x " << size.y; }
} // namespace glm

namespace {

class OpeningViewTest : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    /// A new player's first visit, whose stories leave the view where the restaurant opens.
    void firstVisit() {
        setup.game.size = GetParam();
        start().run(R"(
            until PrivacyPolicyAgree
            tap PrivacyPolicyAgree/Box
            tap btnStart
            scene GameSim
            until Ui/Dialogue 10
            tap Dialogue/Click
            wait 0.3
            tap Dialogue/Click
            gone Ui/Dialogue
            until ClickAnim2
            wait 2
            tap Border/Bottom/btnArticle
            until BuildList
            wait 2
            tap Content/List_Hall&DineTable_001/Item0
            until BuildComfirm/BtnList/btnOK
            wait 2
            tap BuildComfirm/BtnList/btnOK
            until Ui/Dialogue 10
            tap Dialogue/Click
            wait 0.3
            tap Dialogue/Click
            gone Ui/Dialogue
            wait 2
            tap Border/Bottom/btnArticle
            wait 2
            tap BuildList/TabHeader/btn2
            wait 2
            tap Content/List_Kitchen&Roaster_001/Item0
            until BuildComfirm/BtnList/btnOK
            wait 2
            tap BuildComfirm/BtnList/btnOK
            until Ui/Dialogue 10
            tap Dialogue/Click
            wait 0.3
            tap Dialogue/Click
            gone Ui/Dialogue
            until Border
            gone ClickAnim2
            wait 2
        )");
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

INSTANTIATE_TEST_SUITE_P(WindowShapes, OpeningViewTest,
                         testing::Values(Vec2i(540, 960), Vec2i(450, 975), Vec2i(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });
