/*
 * Checks the overlays that guide a player to one control: four blocking bands, a dimmer with a
 * moving window, and a pointing hand. All of them are parented to a stage of 1080 by 1920 units
 * that holds a control of 100 by 50 at its centre. The expected positions and sizes follow from
 * those numbers.
 */
#include "Common/ui/GuideOverlays.h"

#include <gtest/gtest.h>

#include "Common/scene/SceneLayers.h"
#include "Engine/ui/Dimmer.h"
#include "support/GameTest.h"

using namespace Common;
using namespace Engine;

namespace {

class GuideOverlaysTest : public GameTest {
protected:
    void SetUp() override {
        start("Kit");
        stage = Node::create("Stage", SceneLayers::canvas());
        stage->setSize({1080, 1920});
        control = Node::create("Control", stage);
        control->setSize({100, 50});
    }

    NodeRef stage, control;
};

void expectBand(const NodeRef& band, Vec2 position, Vec2 size) {
    SCOPED_TRACE(band->name);
    EXPECT_EQ(Vec2(band->position()), position);
    EXPECT_EQ(band->size(), size);
}

} // namespace

TEST_F(GuideOverlaysTest, TheBandsLeaveExactlyTheControlOpen) {
    const Ref<UiShielding> shield = UiShielding::create();
    shield->root->setParent(stage);
    EXPECT_TRUE(shield->root->isShown());
    shield->shieldAround(control);
    // The bands' positions lie on the control's edges, 25 up and down and 50 to each side. The
    // space left over gives their sizes: (1920 - 50) / 2 = 935 and (1080 - 100) / 2 = 490.
    expectBand(shield->rects[0], {0, 25}, {1080, 935});
    expectBand(shield->rects[1], {0, -25}, {1080, 935});
    expectBand(shield->rects[2], {-50, 0}, {490, 1920});
    expectBand(shield->rects[3], {50, 0}, {490, 1920});

    int tapped = 0;
    control->onClick([&] { ++tapped; });
    const NodeRef beside = Node::create("Beside", stage);
    beside->setSize({100, 50});
    beside->setPosition(Vec2(200, 0));
    // Adding 10 instead of 1 shows which node was hit: a tap that got through here would make the
    // total 11.
    beside->onClick([&] { tapped += 10; });
    // Both nodes go behind the shield, so a tap reaches them only where no band lies in between.
    control->moveToBack();
    beside->moveToBack();
    game->tap(control->worldRect().center());
    game->tap(beside->worldRect().center());
    EXPECT_EQ(tapped, 1) << "only the open control takes a tap";

    shield->shieldAll();
    expectBand(shield->rects[0], {0, 0}, {4000, 4000});
    // Blocking everything changes the first band and leaves the fourth as it was around the
    // control.
    expectBand(shield->rects[3], {50, 0}, {490, 1920});
    game->tap(control->worldRect().center());
    EXPECT_EQ(tapped, 1);
}

TEST_F(GuideOverlaysTest, TheWindowGlidesOntoItsControl) {
    const Ref<UiShieldingHighlight> highlight = UiShieldingHighlight::create();
    highlight->root->setParent(stage);
    EXPECT_EQ(highlight->root->get<Dimmer>()->holes, std::vector<NodeRef>{highlight->mask});
    EXPECT_EQ(highlight->mask->position(), Vec3(0));
    // The names describe the shield, not the window: the greatest shield closes the window to
    // nothing, and the least opens it to the whole stage.
    highlight->shieldMax();
    EXPECT_EQ(highlight->mask->size(), Vec2(0));
    highlight->shieldMin();
    EXPECT_EQ(highlight->mask->size(), Vec2(1080, 1920));

    control->setPosition(Vec2(-300, 400));
    // A scaled control makes its size in the world differ from its own size, so the window must
    // follow the world rectangle.
    control->setScale(2);
    // A known small window gives the glide its starting point.
    highlight->shieldAround(Rect::around({0, 0}, {10, 10}));
    highlight->shieldAround2(control, 0.5f);
    game->wait(0.25);
    // Halfway through the half second the window must still be on its way, which rules out a jump.
    EXPECT_NE(highlight->mask->worldRect(), control->worldRect());
    game->wait(0.3);
    const Rect window = highlight->mask->worldRect(), wanted = control->worldRect();
    EXPECT_NEAR(window.min.x, wanted.min.x, 0.01f);
    EXPECT_NEAR(window.min.y, wanted.min.y, 0.01f);
    EXPECT_NEAR(window.max.x, wanted.max.x, 0.01f);
    EXPECT_NEAR(window.max.y, wanted.max.y, 0.01f);
}

TEST_F(GuideOverlaysTest, TheHandPointsAtTheMiddleOfTheControlsUpperEdge) {
    const Ref<UiClickGestureAnim> hand = UiClickGestureAnim::create();
    hand->root->setParent(stage);
    control->setPosition(Vec2(120, -40));
    hand->show(control);
    // Half the height of 50 is added to the control's centre: -40 + 25 = -15.
    EXPECT_EQ(hand->root->position(), Vec3(120, -15, 0));
}
