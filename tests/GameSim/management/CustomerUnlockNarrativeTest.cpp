#include "GameSim/management/customers/CustomerUnlockNarrative.h"

#include <gmock/gmock.h>

#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleTips.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class CustomerUnlockNarrativeTest : public TipsTest {
protected:
    void enterWithRules() {
        enter();
        CfgCustomerUnlock::data = {{.roleId = "Female_003"}, {.roleId = "Female_004"}, {.roleId = "Female_005"}};
        // Only the first kind has an introduction to tell; its newcomer waits with a bubble until tapped.
        CfgNarrate::ins().data["CustomerUnlock#Female_003"] = {{"RoleSet", "roleId=c|pos=120,80|orien=3"},
                                                               {"Interval", "duration=0.5"}};
        CfgNarrate::ins().data.erase("CustomerUnlock#Female_004");
        Player::ins().narrativeCustomerUnlock = {"Female_005"};
        CustomerUnlock::idsUnlocked.clear();
        CustomerUnlockNarrative::clear();
    }
    static Ref<UiBubbleRemind> bubble() { return UiMain::ins().bubble->firstBelow<UiBubbleRemind>(); }
};

TEST_F(CustomerUnlockNarrativeTest, NewcomersComeOneAtATimeAndTheirStoryCountsOnceTold) {
    enterWithRules();
    CustomerUnlock::exe(false);
    EXPECT_THAT(CustomerUnlock::idsUnlocked, ElementsAre("Female_003", "Female_004", "Female_005"));
    // A kind whose introduction was seen unlocks without a newcomer; the second waits behind the first.
    EXPECT_THAT(CustomerUnlockNarrative::q, ElementsAre("Female_003", "Female_004"));
    EXPECT_TRUE(CustomerUnlockNarrative::flag);
    const Ref<Role> newcomer = RoleMgr::ins().findById("Female_003");
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(Vec2(newcomer->position()), Vec2(120, 80)) << "put exactly where the story says";
    ASSERT_TRUE(bubble());

    game->wait(1);
    EXPECT_TRUE(CustomerUnlockNarrative::flag) << "the newcomer waits for the player";
    bubble()->btn->click();
    game->wait(1.5);
    // The second kind has no story: it is over at once, logged, and counts as seen too.
    EXPECT_TRUE(CustomerUnlockNarrative::q.empty());
    EXPECT_FALSE(CustomerUnlockNarrative::flag);
    EXPECT_THAT(Player::ins().narrativeCustomerUnlock, UnorderedElementsAre("Female_003", "Female_004", "Female_005"));
    EXPECT_NE(readData("user/sim.xml").find("Female_004"), std::string::npos);
}

TEST_F(CustomerUnlockNarrativeTest, LeavingTheSceneDropsTheQueueAndTheNextStartQueuesItAgain) {
    enterWithRules();
    CustomerUnlock::exe(false);
    CustomerUnlockNarrative::clear();
    EXPECT_TRUE(CustomerUnlockNarrative::q.empty());
    EXPECT_FALSE(CustomerUnlockNarrative::flag);
    EXPECT_FALSE(Player::ins().narrativeCustomerUnlock.contains("Female_003"));

    // A new process works the unlocks out again from nothing.
    CustomerUnlock::idsUnlocked.clear();
    CustomerUnlock::exe(false);
    EXPECT_EQ(CustomerUnlockNarrative::q.front(), "Female_003");
}

} // namespace
