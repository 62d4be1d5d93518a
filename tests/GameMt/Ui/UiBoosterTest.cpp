/*
 * Checks when the booster tray drops its load and when its show is over, and that both callbacks
 * hang on the board root's timers. No level is started: the fixture makes a bare node as the
 * board's root and creates the tray by itself.
 */
#include <gtest/gtest.h>

#include "Engine/tween/Tween.h"
#include "GameMt/Ui/UiBooster.h"
#include "GameMt/rules/board/MapNode.h"
#include "app/Game.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// The tray on its own, its timers tied to a stand-in for the board's root.
class UiBoosterTest : public EngineTest {
protected:
    UiBoosterTest() {
        Bistro::registerComponents();
        MapNode::ins().root = Node::create("Board");
        tray = Ui::UiBooster::create();
    }
    ~UiBoosterTest() override { MapNode::ins().root = nullptr; }

    Ref<Ui::UiBooster> tray;
};

} // namespace

TEST_F(UiBoosterTest, DropsItsLoadAtFrame50AndIsDoneAtFrame201OfItsShow) {
    ASSERT_TRUE(tray);
    EXPECT_FALSE(tray->root->isActive());
    tray->show();
    double dropped = -1, done = -1, clock = 0;
    // Set after the show, as the carrier does.
    tray->onDrop = [&] { dropped = clock; };
    tray->onCompleteShow = [&] { done = clock; };
    EXPECT_TRUE(tray->root->isActive());
    // The clock advances with the frames, so each callback stores its own time: frame 50 is about
    // 0.83 seconds and frame 201 is 3.35, give or take one and a half frames.
    for (; clock < 4; clock += 1.0 / 60) runFrames(1);
    EXPECT_NEAR(dropped, 50.0 / 60, 1.5 / 60);
    EXPECT_NEAR(done, 201.0 / 60, 1.5 / 60);
}

TEST_F(UiBoosterTest, StoppingTheBoardsTimersCancelsBoth) {
    int calls = 0;
    tray->show();
    tray->onDrop = tray->onCompleteShow = [&calls] { ++calls; };
    runFor(0.5);
    // Both timers belong to the board's root, not to the tray, so killing the root's tweens
    // silences both.
    killTweens(MapNode::ins().root);
    runFor(4);
    EXPECT_EQ(calls, 0);
}
