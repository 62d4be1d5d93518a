/*
 * Builds switches from an On and an Off face, flips them in code and by taps, and compares the
 * order of listener calls gathered in `heard`.
 */
#include "Ox/ui/UiSwitch.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {
class UiSwitchTest : public UiTest {};
} // namespace

TEST_F(UiSwitchTest, ASwitchFlipsWhenItsVisibleFaceIsClickedAndTellsOnlyChangesWhenSetInCode) {
    // The two faces carry their buttons differently, On in a child and Off on itself, and `Init`
    // has to accept both.
    const NodeRef root = build(R"(<node name="Music" size="124,64">
        <image name="On" size="124,64"><button name="Hit" stretch="0"/></image>
        <button name="Off" size="124,64"/></node>)")
                             ->find("Music");
    Ox::UiSwitch music;
    music.Init(root);
    music.OnChange.add([this](bool on) { heard += on ? "change:on " : "change:off "; });
    music.OnClickChange.add([this](bool on) { heard += on ? "click:on " : "click:off "; });
    // The call is heard as a change, so the switch stood on after `Init`; no click listener may
    // fire for it.
    music.setIsOn(false);
    EXPECT_EQ(heard, "change:off ");
    EXPECT_FALSE(root->find("On")->isActive());

    heard.clear();
    tap(root);
    EXPECT_TRUE(music.IsOn());
    EXPECT_TRUE(root->find("On")->isActive());
    EXPECT_FALSE(root->find("Off")->isActive());
    EXPECT_EQ(heard, "change:on click:on ");

    heard.clear();
    tap(root);
    EXPECT_EQ(heard, "change:off click:off ");
}

TEST_F(UiSwitchTest, ASwitchFaceWithoutAButtonIsNamed) {
    const NodeRef root = build(R"(<node name="Sound"><button name="On"/><node name="Off"/></node>)")->find("Sound");
    Ox::UiSwitch sound;
    try {
        sound.Init(root);
        // FAIL records the failure and returns from the test, so the handler below does not take
        // it for the expected exception.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Canvas/Sound/Off has no button");
    }
}
