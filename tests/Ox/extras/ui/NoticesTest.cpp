/*
 * Runs the toast, the info label and the marquee on simulated time and checks what a player would
 * see at chosen moments. Each test builds a small canvas from markup, hands its nodes to the
 * widget, and then alternates calls on the widget with steps of the clock. The expected values
 * come from the canvas height, the mask width or the measured text, so the markup sizes and the
 * numbers in the checks must change together. The toasts live in one shared instance, while the
 * label and the marquee are local to their tests.
 */
#include "Ox/extras/ui/Notices.h"

#include "Engine/ui/Canvas.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class NoticesTest : public UiTest {
protected:
    /// A canvas unit is a pixel, and the canvas is 1334 high.
    NoticesTest() { Screen::setPixelSize({750, 1334}); }
};

} // namespace

TEST_F(NoticesTest, ToastsRiseAndFallOnTheirOwnTimesAndTheLastParkedIsReusedFirst) {
    const NodeRef canvas = build(R"(<node name="Toast" size="300,80"><text name="Text" size="300,80"/></node>)");
    Ox::UiToast& toasts = Ox::UiToast::Instance();
    toasts.Template = canvas->find("Toast");
    toasts.Template->setActive(false);
    // The template is set before Init, and the cache root that takes finished toasts exists once
    // Init returns.
    toasts.Init();
    ASSERT_TRUE(toasts.CacheRoot);

    toasts.Show("first");
    const NodeRef first = canvas->child(canvas->childCount() - 1);
    EXPECT_EQ(first->find("Text")->get<Text>()->text(), "first");
    // Half of 1334 is 667, and 50 more gives 717 below the centre.
    EXPECT_EQ(first->position(), Vec3(0, -717, 0)) << "50 below the bottom edge";
    runFor(1);
    // One second on, the toast has risen 100 from -717 and rests.
    EXPECT_NEAR(first->position().y, -617, 1e-3f);

    toasts.Show("second");
    const NodeRef second = canvas->child(canvas->childCount() - 1);
    EXPECT_NE(second, first);
    // The first toast is now 2.7 seconds old and parked, while the second, at 1.7, still rests at
    // the top of its rise.
    runFor(1.7);
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(first->parent(), toasts.CacheRoot);
    EXPECT_EQ(first->worldPosition(), Vec3(0, -717, 0));
    EXPECT_TRUE(second->isShown());
    EXPECT_NEAR(second->position().y, -617, 1e-3f);
    runFor(1);
    EXPECT_FALSE(second->isActive());
    ASSERT_EQ(toasts.Cache.size(), 2u);

    toasts.Show("third");
    // The cache gives back its newest entry, so the second toast returns and the first stays
    // parked.
    EXPECT_EQ(canvas->child(canvas->childCount() - 1), second);
    EXPECT_TRUE(second->isShown());
    EXPECT_EQ(second->find("Text")->get<Text>()->text(), "third");

    // A parked toast that died with its scene is passed over.
    first->destroy();
    runFrames(1);
    toasts.Show("fourth");
    // The dead first toast was taken out of the cache too, and a new one was made for this text.
    EXPECT_TRUE(toasts.Cache.empty());
    EXPECT_EQ(canvas->child(canvas->childCount() - 1)->find("Text")->get<Text>()->text(), "fourth");
}

TEST_F(NoticesTest, AnInfoLabelShownAgainStaysItsWholeTimeFromTheSecondShow) {
    const NodeRef canvas = build(R"(<node name="Info" size="300,80"><text name="Text" size="300,80"/></node>
        <node name="Above" size="10"/>)");
    Ox::UiInform inform;
    inform.Init(canvas->find("Info"));
    EXPECT_FALSE(inform.Root->isActive());

    inform.Show("saved");
    EXPECT_EQ(canvas->child(canvas->childCount() - 1), inform.Root);
    runFor(2.1);
    EXPECT_LT(inform.Root->alpha, 1) << "fading";
    inform.Show("sent");
    EXPECT_EQ(inform.Root->alpha, 1);
    // This is 4.05 seconds after the first show but only 1.95 after the second, so a fade left
    // over from the first would show here.
    runFor(1.95);
    EXPECT_EQ(inform.Root->alpha, 1);
    EXPECT_TRUE(inform.Root->isActive());
    EXPECT_EQ(inform.Label->text(), "sent");
    // At 2.25 seconds from the second show the label has faded and is hidden.
    runFor(0.3);
    EXPECT_FALSE(inform.Root->isActive());
}

TEST_F(NoticesTest, AMarqueeScrollsFromTheMasksRightEdgeToPastItsLeftAndRepeats) {
    const NodeRef canvas = build(R"(<node name="Bar" size="400,40"><node name="Mask" size="200,40">
        <text name="Text" size="1,40" wrap="false"/></node><button name="Go" size="10"/></node>)");
    Ox::UiMarquee marquee;
    marquee.Init(canvas->find("Bar"));
    EXPECT_EQ(marquee.Label->text(), "");
    EXPECT_EQ(marquee.Btn->node(), canvas->find("Bar/Go"));
    int passes = 0;
    marquee.OnCompleteScroll = [&] { ++passes; };

    marquee.Label->setText("Today's special: soup of the day");
    const float width = marquee.Label->preferredSize().x;
    ASSERT_GT(width, 0);
    const NodeRef text = marquee.Label->node();
    // The text travels the mask's 200 plus its own width, so the width is measured after the text
    // is set.
    const float pass = (200 + width) / Ox::UiMarquee::Speed;
    marquee.Reset();
    // The mask is centred, so its right edge lies at 200 / 2 = 100.
    EXPECT_EQ(text->position().x, 100);
    runFor(pass / 2);
    EXPECT_NEAR(text->position().x, 100 - (200 + width) / 2, 1);
    runFor(pass / 2 + 0.05);
    EXPECT_EQ(passes, 1);
    EXPECT_GT(text->position().x, 90) << "back at the right edge";

    runFor(pass / 2);
    marquee.Reset();
    EXPECT_EQ(text->position().x, 100);
    // Without the reset, the half pass already run plus this time would have completed a second
    // pass.
    runFor(pass - 0.1);
    EXPECT_EQ(passes, 1) << "a reset starts the pass anew";
}
