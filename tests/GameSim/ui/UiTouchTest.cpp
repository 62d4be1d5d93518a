/*
 * Plays drags and taps on the restaurant in several window shapes and checks where the view comes
 * to rest and which nodes receive a click. Each test enters the scene first, then acts through the
 * game driver and lets some frames run before it reads the result. Positions are compared in
 * canvas units with the origin in the middle of the screen, so the canvas edges lie at plus and
 * minus half its size.
 */
#include <gtest/gtest.h>

#include "GameSim/ui/UiTouch.h"
#include "GameSim/world/scene/View.h"

#include "Common/config/CfgGeneral.h"
#include "Ox/data/Unzip.h"

#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
#include "support/GameTest.h"

using namespace Engine;

namespace glm {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in glm, the namespace
// of ivec2. A failing parameter then prints as 540 x 960.
inline void PrintTo(const ivec2& size, std::ostream* out) { *out << size.x << " x " << size.y; }
} // namespace glm

namespace {

/// The restaurant in a window of the given shape.
class UiTouchTest : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    // The window size comes from the test's parameter and has to be set before start(), as do the
    // installed resources and the fixture.
    void enter() {
        Ox::UnzipStreamingToPersistent installed;
        installed.Version = Common::CfgGeneral::ins().resVer;
        installed.Exe();
        setup.game.size = GetParam();
        // Past the first visit, whose story would steer the view.
        useFixture("restaurant");
        start("GameSim").wait(0.2);
    }

    /// Several long drags one way: each is limited on its own.
    void dragFar(Vec2 toward) {
        // Each drag starts in the middle and asks for 600 units along each axis given, so three
        // ask for 1800 in all. With toward {1, 1} both axes are pushed at once.
        for (int i = 0; i < 3; ++i) game->drag(Vec2(0), toward * 600.0f, 0.3);
        game->wait(0.1);
    }

    static Rect scrollArea() { return Scenes::find("Canvas/World/Cfg/ScrollRect")->worldRect(); }
};

} // namespace

TEST_P(UiTouchTest, TheViewStopsAtEachEdgeOfTheRestaurant) {
    enter();
    const Vec2 half = Screen::canvasSize() * 0.5f;
    struct Edge {
        const char* name;
        Vec2 toward;
    };
    // Content follows the finger, so a drag to the right, {1, 0}, brings in the left edge. Nothing
    // puts the view back between rounds: the drags for the right edge begin at the left one and
    // must cross the whole overhang.
    for (const Edge edge :
         {Edge{"left", {1, 0}}, Edge{"right", {-1, 0}}, Edge{"bottom", {0, 1}}, Edge{"top", {0, -1}}}) {
        SCOPED_TRACE(edge.name);
        dragFar(edge.toward);
        const Rect area = scrollArea();
        // Whichever way the drag went, the area must still cover the canvas on all four sides,
        // with half a unit allowed for rounding.
        EXPECT_LE(area.min.x, -half.x + 0.5f);
        EXPECT_GE(area.max.x, half.x - 0.5f);
        EXPECT_LE(area.min.y, -half.y + 0.5f);
        EXPECT_GE(area.max.y, half.y - 0.5f);
        // The edge dragged toward has met the canvas's.
        const float reached = edge.toward.x > 0   ? area.min.x + half.x
                              : edge.toward.x < 0 ? area.max.x - half.x
                              : edge.toward.y > 0 ? area.min.y + half.y
                                                  : area.max.y - half.y;
        EXPECT_NEAR(reached, 0, 0.5f);
    }
}

TEST_P(UiTouchTest, TheViewIsRememberedWhileTheGameRuns) {
    enter();
    EXPECT_EQ(GameSim::Look::getCurrentPos(), GameSim::ViewPersist::FirstView);
    game->drag({0, 0}, {-120, 80}, 0.3);
    game->wait(0.1);
    const Vec3 moved = GameSim::Look::getCurrentPos();
    EXPECT_NE(moved, GameSim::ViewPersist::FirstView);
    // Saved explicitly before the scene is loaded again. The position is then compared exactly, so
    // it has to come back unchanged.
    GameSim::ViewPersist::save();
    Scenes::load("GameSim");
    game->wait(0.2);
    EXPECT_EQ(GameSim::Look::getCurrentPos(), moved);
}

// The suite also takes in the tests defined below this point. The names are built as 540x960,
// since GoogleTest allows no spaces or punctuation in them.
INSTANTIATE_TEST_SUITE_P(WindowShapes, UiTouchTest,
                         testing::Values(Vec2i(540, 960), Vec2i(1080, 2340), Vec2i(1280, 800)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// The two tall shapes turn into 1280 by 800 and the wide one into 540 by 960, so the change is
// tried both ways.
TEST_P(UiTouchTest, AWindowThatChangesShapeKeepsTheLimitToTheNewCanvas) {
    enter();
    // Turning a phone-shaped window into a wide one widens the canvas after the scene has started.
    Screen::setPixelSize(GetParam().x < GetParam().y ? Vec2i(1280, 800) : Vec2i(540, 960));
    game->wait(0.2);
    // Read only after the resize has had time to take effect; a value from before would describe
    // the old canvas.
    const Vec2 half = Screen::canvasSize() * 0.5f;
    dragFar({1, 1});
    EXPECT_NEAR(scrollArea().min.x, -half.x, 0.5f);
    EXPECT_NEAR(scrollArea().min.y, -half.y, 0.5f);
    dragFar({-1, -1});
    EXPECT_NEAR(scrollArea().max.x, half.x, 0.5f);
    EXPECT_NEAR(scrollArea().max.y, half.y, 0.5f);
}

TEST_P(UiTouchTest, ATapReachesWhatStandsInTheWorldAndADragDoesNot) {
    enter();
    const NodeRef stand = Node::create("Stand", Scenes::find("Canvas/World/Ground"));
    // Where the first view looks, so in the middle of the screen.
    stand->setPosition(GameSim::ViewPersist::FirstView);
    stand->setSize({120, 160});
    stand->hit = true;
    int taps = 0;
    stand->add<PointerArea>()->onClick.add([&](const PointerEvent&) { ++taps; });
    const Vec2 at = Vec2(stand->worldPosition());

    game->tap(at);
    game->wait(0.1);
    EXPECT_EQ(taps, 1);
    const NodeRef mark = Scenes::find("Canvas/Ui/ClickAnim");
    EXPECT_TRUE(mark->isShown());
    EXPECT_EQ(Vec2(mark->worldPosition()), at);

    // Starts 200 units to the side, clear of a stand 120 wide, and lets go at the point tapped
    // before. The count must stay at 1.
    game->drag(at + Vec2(200, 0), at, 0.3);
    game->wait(0.1);
    EXPECT_EQ(taps, 1);
}

TEST_P(UiTouchTest, ADragBegunOnABubblePansTheViewAndTapsNothing) {
    enter();
    const NodeRef layer = Scenes::find("Canvas/Ui/Bubble");
    const NodeRef bubble = Node::create("Over", layer);
    // In the middle of the screen, over the world.
    bubble->setPosition(Vec3(layer->toLocal(Vec2(0)), 0));
    bubble->setSize({120, 120});
    bubble->hit = true;
    int taps = 0;
    bubble->add<PointerArea>()->onClick.add([&](const PointerEvent&) { ++taps; });
    const Vec2 at = Vec2(bubble->worldPosition());

    const Vec3 before = GameSim::Look::getCurrentPos();
    game->drag(at, at + Vec2(-120, 80), 0.3);
    game->wait(0.1);
    EXPECT_NE(GameSim::Look::getCurrentPos(), before);
    EXPECT_EQ(taps, 0);

    // The position is read again because the pan may have carried the bubble along. This tap also
    // gives the zero above its meaning: the bubble does take clicks, just not from a drag.
    game->tap(Vec2(bubble->worldPosition()));
    game->wait(0.1);
    EXPECT_EQ(taps, 1);
}
