/*
 * Plays effects on nodes built from markup and checks their timing, animation and scale as
 * simulated time passes and the pointer is pressed.
 */
#include "Ox/extras/ui/Effects.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {

class EffectsTest : public UiTest {};

} // namespace

TEST_F(EffectsTest, AnEffectLastsAsLongAsItsLongestPartAndTellsWhenItIsOver) {
    const NodeRef root = build(R"(<node name="Burst"><particles name="Sparks" duration="2"/>
        <node name="Ring"><node name="Glow"/><Animator default="Idle"><clip name="Idle" length="3"/>
          <clip name="Show" length="1"><track node="Glow" move="0:0,0 1:0,100"/></clip></Animator></node></node>)")
                             ->find("Burst");
    const auto effect = root->add<Ox::Effect>();
    // The longest part is the 3 second "Idle" clip, against 2 for the particles and 1 for "Show",
    // although "Show" is the clip that Play starts.
    EXPECT_EQ(effect->Duration, 3);
    EXPECT_EQ(effect->m_PSs.size(), 1u);
    ASSERT_EQ(effect->m_Animators.size(), 1u);

    effect->OnComplete = [this] { heard += "over"; };
    effect->Play();
    runFor(0.5);
    EXPECT_TRUE(root->get<Particles>("Sparks")->isPlaying());
    EXPECT_EQ(effect->m_Animators[0]->current(), "Show");
    // This makes 2.9 seconds, just short of the end; the next step reaches 3.1.
    runFor(2.4);
    EXPECT_EQ(heard, "");
    runFor(0.2);
    EXPECT_EQ(heard, "over");
}

TEST_F(EffectsTest, APressScalesAButtonUpUnlessItIsNotInteractable) {
    const NodeRef button = build(R"(<button name="Buy" size="100" scale="2"/>)")->find("Buy");
    button->add<Ox::ButtonEffectScale>();
    runFrames(1);
    Pointer::press({0, 0});
    // A tenth is added to the button's own scale, 2 * 1.1 = 2.2, and release restores the 2.
    EXPECT_EQ(button->scale(), Vec3(2.2f));
    Pointer::release({0, 0});
    EXPECT_EQ(button->scale(), Vec3(2));

    button->get<Button>()->interactable = false;
    Pointer::press({0, 0});
    EXPECT_EQ(button->scale(), Vec3(2));
}
