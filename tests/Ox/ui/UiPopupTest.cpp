/*
 * Drives a UiPopup bound to a panel built from markup, through taps, simulated time and direct
 * calls. `SetUp` binds the popup before each test, which then shows and closes it and checks the
 * panel's active flag, scale, alpha and place among its siblings. Several tests close it at
 * awkward moments, midway through an animation or from inside a callback, and check that nothing
 * runs on after the panel is gone.
 */
#include "Ox/ui/UiPopup.h"

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class UiPopupTest : public UiTest {
protected:
    /// A panel under an inactive layer, behind a sibling, with a close button three levels deep and a deeper one.
    void SetUp() override {
        const NodeRef canvas = build(R"(<node name="Layer" active="false">
            <node name="Panel" size="750,1334"><node name="Mask" stretch="0"/>
              <image name="Frame" size="400,400"><node name="Top"><node name="Bar">
                <button name="btnClose" size="60" pos="150,150"/></node>
                <node name="Deeper"><button name="btnClose" size="60" pos="-150,150"/></node></node></image>
            </node><node name="Hud"/></node>)");
        panel = canvas->find("Layer/Panel");
        popup.Init(panel);
    }

    NodeRef panel;
    Ox::UiPopup popup;
};

} // namespace

TEST_F(UiPopupTest, TheMaskAndTheShallowestCloseButtonCloseIt) {
    // The markup gives Mask neither image nor button, so both come from `Init`.
    EXPECT_EQ(panel->get<Image>("Mask")->color, rgba(0, 0, 0, 150));
    ASSERT_TRUE(popup.Mask.btn);
    // Both buttons of this name sit equally deep under Top; the one under Bar comes first and is
    // bound.
    EXPECT_EQ(popup.ButtonClose, panel->get<Button>("Frame/Top/Bar/btnClose"));

    popup.Show();
    // Inside the 750 by 1334 panel but outside the 400 by 400 frame, which reaches only 200 from
    // the centre, so the tap lands on the mask.
    tap(Vec2(300, -500));
    EXPECT_FALSE(panel->isActive());

    popup.Show();
    tap(panel->find("Frame/Top/Deeper/btnClose"));
    EXPECT_TRUE(panel->isActive());
    tap(panel->find("Frame/Top/Bar/btnClose"));
    EXPECT_FALSE(panel->isActive());
    runFrames(1);
    EXPECT_TRUE(panel) << "a hidden panel keeps its shell";
}

TEST_F(UiPopupTest, AShowPopsInAboveItsSiblingsAndFadesIn) {
    popup.BehaviorShow.ScaleShow = 2;
    popup.Show();
    EXPECT_TRUE(panel->isShown());
    // The panel was built before Hud, at index 0, so 1 means that `Show` moved it to the end.
    EXPECT_EQ(panel->siblingIndex(), 1);
    EXPECT_EQ(panel->alpha, 0);

    float widest = 0;
    for (int frame = 0; frame < 9; ++frame) {
        runFrames(1);
        widest = std::max(widest, panel->scale().x);
    }
    // The pop-in overshoots its target by a tenth, 2 * 1.1 = 2.2, and rests at exactly 2 within
    // nine frames (0.15 s), before the fade is done.
    EXPECT_NEAR(widest, 2.2f, 0.02f);
    EXPECT_EQ(panel->scale(), Vec3(2));
    EXPECT_LT(panel->alpha, 1);
    runFor(0.05);
    EXPECT_EQ(panel->alpha, 1);
}

TEST_F(UiPopupTest, ASecondShowStartsThePopInAndTheFadeAgain) {
    popup.Show();
    runFor(0.1);
    popup.Show();
    runFrames(1);
    EXPECT_LT(panel->alpha, 0.2f);
    EXPECT_NEAR(panel->scale().x, 1.03f, 0.01f);
    runFor(0.2);
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_EQ(panel->scale(), Vec3(1));
}

TEST_F(UiPopupTest, ClosingDestroysItMidwayThroughThePopIn) {
    popup.setDestroyIfClose();
    popup.Show();
    runFrames(3);
    popup.Close();
    // The tweens end within `Close` itself, while the panel is only expected to be gone a frame
    // later.
    EXPECT_FALSE(hasTweens(panel));
    runFrames(1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Tweens::liveCount(), 0);
    EXPECT_THROW(popup.Show(), DeadHandle);
}

TEST_F(UiPopupTest, ItMayBeClosedAgainFromAListenerOfItsOwnButton) {
    popup.setDestroyIfClose();
    popup.Show();
    // The shell's own listener runs first, and then the caller's.
    popup.ButtonClose->onClick.add([this] {
        heard += "clicked";
        popup.Close();
    });
    runFrames(1);
    tap(popup.ButtonClose->node());
    runFrames(1);
    EXPECT_EQ(heard, "clicked");
    EXPECT_FALSE(panel);
}

TEST_F(UiPopupTest, ATimerOnThePanelMayCloseItAndSoEndItself) {
    popup.setDestroyIfClose();
    popup.Show();
    // The first call destroys the node that the sequence is bound to, so the second call must
    // never be reached.
    sequence(panel).wait(0.05f).call([this] { popup.Close(); }).call([this] { heard += "went on"; });
    runFor(0.1);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(panel);
}

TEST_F(UiPopupTest, AGlobalHookSeesEveryPanelBound) {
    Ox::UiPopup::globalInit = [this](const NodeRef& node) { heard += node->name; };
    Ox::UiPopup other;
    other.Init(panel->parent()->find("Hud"));
    // The hook is static and its lambda holds this fixture, so it is cleared before the test ends.
    // `SetUp` bound the first panel before the hook was set, hence only Hud is heard.
    Ox::UiPopup::globalInit = {};
    EXPECT_EQ(heard, "Hud");
    EXPECT_FALSE(other.Mask.btn);
    EXPECT_FALSE(other.ButtonClose);
}

TEST_F(UiPopupTest, AShrinkLeavesItSmallAndInactiveAndCallsTheCompletionSetWhenItBegan) {
    Ox::UiBehaviorClose shrink{.Root = panel, .OnCompleteClose = [this] { heard += "closed"; }};
    popup.Show();
    runFor(0.2);
    shrink.Close();
    // Replaced while the shrink is running: the callback held at the moment of `Close` is the one
    // that counts.
    shrink.OnCompleteClose = [this] { heard += "not this one"; };
    runFor(0.05);
    EXPECT_TRUE(panel->isActive());
    EXPECT_EQ(heard, "");
    runFor(0.05);
    EXPECT_FALSE(panel->isActive());
    EXPECT_EQ(panel->scale(), Vec3(0.6f));
    EXPECT_EQ(heard, "closed");
}
