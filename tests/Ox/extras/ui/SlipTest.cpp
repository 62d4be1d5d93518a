/*
 * Shows and closes a sliding panel, once without and once with a backdrop image, and samples it in
 * the middle and after the end of each slide. The panel needs its full Duration, while the
 * backdrop is done sooner, so the mid-slide samples tell the two animations apart. The callbacks
 * write words into one string, which proves their order and that each comes once.
 */
#include "Ox/extras/ui/Slip.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {

class SlipTest : public UiTest {};

} // namespace

TEST_F(SlipTest, APanelSlidesInAndOutAndItsBackdropFadesAlongside) {
    for (const bool withMask : {false, true}) {
        const NodeRef canvas =
            build(withMask ? R"(<node name="Panel" size="300"><image name="mask" size="100"/></node>)"
                           : R"(<node name="Panel" size="300"/>)");
        const NodeRef panel = canvas->find("Panel");
        // The backdrop must fade back in to this half alpha, not to full black.
        if (withMask) canvas->get<Image>("Panel/mask")->color = Color(0, 0, 0, 0.5f);
        Ox::UiBehaviorSlip slip;
        slip.Init(panel);
        EXPECT_EQ(bool(slip.m_Mask), withMask);
        slip.PositionStart = Vec3(0, -800, 0);
        slip.PositionEnd = Vec3(0, -200, 0);
        slip.Duration = 1;
        heard.clear();
        slip.OnBeginShow = [this] { heard += "show "; };
        slip.OnFinishShow = [this] { heard += "shown "; };
        slip.OnBeginClose = [this] { heard += "close "; };
        slip.OnFinishClose = [this] { heard += "closed "; };

        panel->setActive(false);
        // The panel starts hidden and at the wrong scale, to show that Show resets both.
        panel->setScale(2);
        slip.Show();
        EXPECT_TRUE(panel->isActive());
        EXPECT_EQ(panel->position(), slip.PositionStart);
        EXPECT_EQ(panel->scale(), Vec3(1));
        // At 0.35 of 1 second the panel is still on its way.
        runFor(0.35);
        EXPECT_NE(panel->position(), slip.PositionEnd);
        if (withMask) {
            EXPECT_EQ(slip.m_Mask->color, Color(0, 0, 0, 0.5f)) << "the backdrop takes its own time";
        }
        runFor(0.7);
        EXPECT_EQ(panel->position(), slip.PositionEnd);
        EXPECT_EQ(heard, "show shown ");

        slip.Close();
        runFor(0.35);
        // The panel stays active until its slide ends, even though the backdrop has already gone.
        EXPECT_TRUE(panel->isActive());
        if (withMask) {
            EXPECT_EQ(slip.m_Mask->color.a, 0);
        }
        runFor(0.7);
        EXPECT_FALSE(panel->isActive());
        EXPECT_EQ(panel->position(), slip.PositionStart);
        EXPECT_EQ(heard, "show shown close closed ");
        // The second round builds its own panel, so the first canvas is removed before it.
        canvas->destroy();
        runFrames(1);
    }
}
