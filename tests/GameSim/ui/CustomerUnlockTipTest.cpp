/*
 * Triggers the tip for a new kind of guest and looks for it by the guest's name under the HUD
 * root, since showTip hands back nothing used here.
 */
#include "GameSim/management/customers/CustomerUnlock.h"

#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/RoleFactory.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

TEST_F(TipsTest, ANewKindOfGuestIsAnnouncedASecondLaterNearTheBottom) {
    enter();
    const std::string name = RoleStringHelper::getName("Female_003");
    const auto announcement = [&]() -> NodeRef {
        for (const Ref<Text>& text : UiMain::ins().root->allBelow<Text>())
            if (text->text().find(name) != std::string::npos && text->node()->parent()->name == "TextTip")
                return text->node()->parent();
        return {};
    };
    CustomerUnlock::showTip("Female_003");
    game->wait(0.9);
    EXPECT_FALSE(announcement());
    game->wait(0.2);
    const NodeRef tip = announcement();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->parent(), UiMain::ins().root);
    // Heights count from the root's centre, so the bottom edge is minus half its height. The tip
    // was absent at 0.9 seconds, so by now it has risen for about 0.2 at most.
    const float bottom = -UiMain::ins().root->size().y / 2;
    EXPECT_GT(tip->position().y, bottom + 200);
    EXPECT_LT(tip->position().y, bottom + 200 + 80) << "it rises from 200 above the bottom";
    game->wait(4);
    EXPECT_FALSE(announcement());
}

} // namespace
