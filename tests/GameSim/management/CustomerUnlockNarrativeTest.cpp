#include "GameSim/management/customers/CustomerUnlockNarrative.h"

#include <gmock/gmock.h>

#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"

#include "GameSim/SimTest.h"

using namespace GameSim;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CustomerUnlockNarrativeTest : public SimTest {
protected:
    CustomerUnlockNarrativeTest() {
        writeEmptyTables();
        writeTable("customer_unlock",
                   "[Main]\nRoleId\tFoodId\tArticleId\tEmployeeId\tEvaluation\n"
                   "Storyteller\t\t\t\t1\nQuiet\t\t\t\t1\nSeen\t\t\t\t1\n");
        ConfigLoader::loadTable();
        CustomerUnlockNarrative::clear();
        // Only the first kind has an introduction to tell; its newcomer waits until it has been told.
        CfgNarrate::ins().data["CustomerUnlock#Storyteller"] = {{"RoleSet", ""}};
        Player::ins().narrativeCustomerUnlock = {"Seen"};
    }
};

TEST_F(CustomerUnlockNarrativeTest, IntroductionsComeOneAtATimeAndCountOnceSeen) {
    CustomerUnlock::exe(false);
    EXPECT_THAT(CustomerUnlock::idsUnlocked, ElementsAre("Storyteller", "Quiet", "Seen"));
    // A kind whose introduction was seen unlocks without a newcomer; the second waits behind the first.
    EXPECT_THAT(CustomerUnlockNarrative::q, ElementsAre("Storyteller", "Quiet"));
    EXPECT_TRUE(CustomerUnlockNarrative::flag);

    // When the first ends the second comes; it has no story, so it is over at once, logged, and counts as seen.
    CustomerUnlockNarrative::finish();
    EXPECT_TRUE(CustomerUnlockNarrative::q.empty());
    EXPECT_FALSE(CustomerUnlockNarrative::flag);
    EXPECT_THAT(Player::ins().narrativeCustomerUnlock, testing::UnorderedElementsAre("Seen", "Storyteller", "Quiet"));
    EXPECT_THAT(logged(Engine::Log::Level::Warning), ElementsAre(HasSubstr("CustomerUnlock#Quiet")));
    EXPECT_THAT(readData("user/sim.xml"), HasSubstr("Storyteller"));
}

TEST_F(CustomerUnlockNarrativeTest, LeavingTheSceneDropsTheQueueAndTheNextStartQueuesItAgain) {
    CustomerUnlock::exe(false);
    CustomerUnlockNarrative::clear();
    EXPECT_TRUE(CustomerUnlockNarrative::q.empty());
    EXPECT_FALSE(CustomerUnlockNarrative::flag);
    EXPECT_FALSE(Player::ins().narrativeCustomerUnlock.contains("Storyteller"));

    // A new process works the unlocks out again from nothing.
    CustomerUnlock::idsUnlocked.clear();
    CustomerUnlock::exe(false);
    EXPECT_EQ(CustomerUnlockNarrative::q.front(), "Storyteller");
}

} // namespace
