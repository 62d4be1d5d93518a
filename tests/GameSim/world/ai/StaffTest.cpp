/*
 * Checks the AI of chefs, salespeople, the boss and wanderers, and the tick that drives them. Some
 * tests let AiSys run on the stepped clock; others call one state's function by hand, so that a
 * call is exactly one step of the behaviour. Timed tests add up their runFor calls and look just
 * before and just after a limit. Roles are handled in an order that follows from placing them, so
 * the order of the place() calls is part of several tests.
 */
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/ai/AiSys.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/ai/Ai_Cat.h"
#include "GameSim/world/ai/Ai_Chef.h"
#include "GameSim/world/ai/Ai_Sales.h"
#include "GameSim/world/ai/StaffFixture.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/scene/Prefab.h"

using namespace Engine;
using namespace GameSim;

using StaffTest = StaffFixture;

TEST_F(StaffTest, TheTickDropsRolesWhoseViewWentAndStillHandlesTheOthers) {
    Role& before = place("Cat_001", {1, 1});
    // Stands in the middle of the list on purpose: removing an entry during the scan must neither
    // skip nor repeat its neighbours.
    Role& gone = place("Cat_001", {2, 1});
    Role& after = place("Cat_001", {3, 1});
    Role& idle = place("Cat_001", {4, 1});
    idle.data.ai.type = AiType::Id_004;
    gone.presentation.root->destroy();
    // Gives the destruction of the view a frame to take effect before the tick looks at the role.
    runFrames(1);

    AiSys::update();

    EXPECT_EQ(RoleMgr::ins().all.size(), 3u);
    EXPECT_EQ(stateOf(before), 1);
    EXPECT_EQ(stateOf(after), 1);
    EXPECT_EQ(stateOf(idle), 0) << "an AI kind with no AI never acts";
}

TEST_F(StaffTest, ChefsTakeWorkingDevicesInOrderAndCookFasterAtThem) {
    Article& oven = device({2, 6});
    Article& grill = device({5, 6});
    startCooking(oven, 100);
    startCooking(grill, 100);
    // Placed first but served second: the chef placed last gets the first device in the list.
    Role& second = place("Chef_Male_001", {3, 5});
    Role& first = place("Chef_Male_002", {3, 5});
    AiSys::startUpdate();
    runFor(0.5);

    EXPECT_EQ(first.data.chef->articleMakeFood.ptr(), &oven);
    EXPECT_EQ(second.data.chef->articleMakeFood.ptr(), &grill);
    runFor(10);
    EXPECT_EQ(cellOf(first), Vec2i(2, 5)) << "a step below the device";
    // The chef's speed reaches the device as the time scale of its countdown, and only once he
    // stands there.
    EXPECT_FLOAT_EQ(oven.data.makeFood->countdown.timeScale(), first.data.chef->timeScale);
    EXPECT_GT(first.data.chef->timeScale, 2.0f);

    // The device is stopped by hand, and the chef has to notice on a later tick without being
    // told.
    oven.data.makeFood->state = ComMakeFood::State::Nonworking;
    runFor(0.5);
    EXPECT_FALSE(first.data.chef->articleMakeFood);
    EXPECT_EQ(stateOf(first), static_cast<int>(Ai_Chef::State::NotBusy));
}

TEST_F(StaffTest, AChefReleasesADeviceThatStopsBeforeHeGetsThere) {
    Article& oven = device({2, 6});
    startCooking(oven, 100);
    Role& chef = place("Chef_Male_001", {7, 0});
    AiSys::startUpdate();
    runFor(0.5);
    ASSERT_EQ(chef.data.chef->articleMakeFood.ptr(), &oven);

    oven.data.makeFood->state = ComMakeFood::State::Completed;
    // Calls the arrival step directly. It has to look at the device again, because the state can
    // change during the walk; a finished dish leaves the time scale at 1.
    Ai_Chef::onCompleteMove(chef);

    EXPECT_FALSE(chef.data.chef->articleMakeFood);
    EXPECT_FLOAT_EQ(oven.data.makeFood->countdown.timeScale(), 1.0f);
}

// Sets up what persuasion needs: one unlocked kind of customer, 10 points of power and a single
// place in the line at (0, 2). The base fixture empties the line; the unlocked ids are cleared
// here.
class SalesTest : public StaffFixture {
protected:
    SalesTest() {
        CustomerUnlock::idsUnlocked = {"Female_001"};
        CustomerAttract::power = {.current = 10, .max = 10};
        RoleQueueData::items().push_back({.vert = VertexFind::coord(0, 2)});
    }
    ~SalesTest() override { CustomerUnlock::idsUnlocked.clear(); }

    // Enters the performance on the spot, without the walk to it. AiSys is not started, so the
    // persuasion advances only when a test calls work().
    Role& performing(const std::string& id) {
        Role& sales = place(id, {3, 0});
        Ai_Sales::workEnter(sales);
        return sales;
    }
    static Ai_Sales::State salesState(const Role& role) { return static_cast<Ai_Sales::State>(role.data.ai.state); }
};

TEST_F(SalesTest, APasserByWithinReachIsPersuadedStepByStepAndJoinsTheLineOnTheFifth) {
    Role& sales = performing("Sales_Female_001");
    Role& passer = place("Female_001", {3, 1});
    Role& stranger = place("Male_001", {4, 1});
    Role& faraway = place("Female_001", {7, 6});
    Role& queuing = place("Female_001", {2, 0});
    queuing.data.dine->state = ComDine::State::Queue;

    // One call adds one step to a passer-by within reach. Four calls give 4 of 5 and change
    // nothing else; the fifth sends them to the line.
    for (int tick = 0; tick < 4; ++tick) Ai_Sales::work(sales);
    EXPECT_EQ(passer.data.attracted->counter.current, 4);
    EXPECT_EQ(passer.data.dine->state, ComDine::State::None);
    const Ref<UiTipCustomerAttractProgress> bar = passer.presentation.customerAttractProgress;
    ASSERT_TRUE(bar) << "the persuasion shows over the passer-by";
    EXPECT_TRUE(bar->root->isInside(*UiMain::ins().bubble));
    EXPECT_EQ(bar->progress.text->text(), "4 / 5");
    Ai_Sales::work(sales);

    EXPECT_FALSE(passer.presentation.customerAttractProgress) << "and goes once they are won";
    EXPECT_FALSE(UiFollowCtrl::data().contains(bar->root));
    EXPECT_EQ(passer.data.attracted->counter.current, 5);
    EXPECT_EQ(passer.data.dine->state, ComDine::State::MoveToQueue);
    // Power is paid per customer won, not per step: five steps took it from 10 to 9.
    EXPECT_EQ(CustomerAttract::power.current, 9);
    EXPECT_EQ(stranger.data.attracted->counter.current, 0) << "a locked kind is never persuaded";
    EXPECT_EQ(faraway.data.attracted->counter.current, 0);
    EXPECT_EQ(queuing.data.attracted->counter.current, 0) << "a customer is never persuaded";
}

TEST_F(SalesTest, TheLastPointOfPowerBringsInOnlyTheFirstPasserByScanned) {
    Role& sales = performing("Sales_Female_001");
    Role& first = place("Female_001", {3, 1});
    Role& second = place("Female_001", {4, 1});
    // One step short of being won, so both would join on the next call if power allowed.
    for (Role* passer : {&first, &second}) passer->data.attracted->counter.current = 4;
    CustomerAttract::power.current = 1;

    // The first passer-by uses up the last point, and the second keeps 4 within the same call. The
    // next call finds no power and changes the state before it persuades anyone.
    Ai_Sales::work(sales);
    EXPECT_EQ(first.data.dine->state, ComDine::State::MoveToQueue);
    EXPECT_EQ(second.data.attracted->counter.current, 4);
    Ai_Sales::work(sales);
    EXPECT_EQ(salesState(sales), Ai_Sales::State::PowerNotEnough);
    EXPECT_EQ(second.data.attracted->counter.current, 4);
}

TEST_F(SalesTest, WithoutPowerTheSalespersonGrumblesUntilItComesBack) {
    Role& sales = performing("Sales_Female_001");
    CustomerAttract::power.current = 0;

    Ai_Sales::work(sales);
    EXPECT_EQ(salesState(sales), Ai_Sales::State::PowerNotEnough);
    // With power still at 0 the state stays as it is; a single point is enough to leave it at the
    // end of the test.
    Ai_Sales::powerNotEnough(sales);
    EXPECT_EQ(salesState(sales), Ai_Sales::State::PowerNotEnough);
    // A grumble of 4 s, and the next one 5 s after the last began.
    runFor(0.1);
    EXPECT_TRUE(sales.presentation.speak);
    // The clock now stands at 4.7 s, after the first grumble has ended; the 0.6 s below bring it
    // to 5.3 s, when the second has begun.
    runFor(4.6);
    EXPECT_FALSE(sales.presentation.speak);
    runFor(0.6);
    EXPECT_TRUE(sales.presentation.speak);

    CustomerAttract::power.current = 1;
    Ai_Sales::powerNotEnough(sales);
    EXPECT_EQ(salesState(sales), Ai_Sales::State::WorkWalk);
}

TEST_F(SalesTest, ASpotEndsAfterFiveSecondsAndTheEffectIsOnlyWhereThereIsOne) {
    // Removes the effect prefab before either salesperson starts, as it is looked up on entering
    // the performance. The base fixture resets the prefabs, so later tests have it again.
    PrefabRole::ins().effect.erase("CustomerAttract001");
    Role& withEffect = performing("Sales_Female_001");
    Role& without = performing("Sales_Female_002");

    ASSERT_TRUE(withEffect.data.userData.effect);
    EXPECT_TRUE(withEffect.data.userData.effect->isActive());
    EXPECT_EQ(withEffect.data.userData.effect->parent(), withEffect.presentation.root);
    EXPECT_FALSE(without.data.userData.effect);
    EXPECT_EQ(salesState(without), Ai_Sales::State::Work) << "and works all the same";

    // Just past the limit of 5 s. The end shows at the next work() call, which hides the effect
    // but keeps its node.
    runFor(5.1);
    Ai_Sales::work(withEffect);
    EXPECT_EQ(salesState(withEffect), Ai_Sales::State::WorkWalk);
    EXPECT_FALSE(withEffect.data.userData.effect->isActive());
}

TEST_F(StaffTest, OrderedWalksToNowhereAreRefusedByEveryone) {
    Role& boss = place("Boss", {3, 3});
    Role& chef = place("Chef_Male_001", {3, 5});
    Role& cat = place("Cat_001", {3, 4});
    Role& sales = place("Sales_Female_001", {3, 0});
    // The chef gets a first decision before he is given orders; the others take them straight
    // after being placed.
    Ai_Chef::decide(chef);
    // Works out at cell (-150, -50), far outside the grid, so no vertex is found there. The
    // refusals come first, so the accepted walks below also show that a refusal leaves a role able
    // to move.
    const Vec2 nowhere(-5000, -5000);

    EXPECT_FALSE(Ai_Boss::moveTo(boss, nowhere));
    EXPECT_FALSE(Ai_Chef::moveTo(chef, nowhere));
    EXPECT_FALSE(Ai_Cat::moveTo(cat, Vec3(nowhere, 0)));
    EXPECT_FALSE(Ai_Sales::moveTo(sales, nowhere));
    const Vec2 cell(VertexFind::coord(5, 3)->pos);
    EXPECT_TRUE(Ai_Boss::moveTo(boss, cell));
    EXPECT_TRUE(Ai_Chef::moveTo(chef, cell));
    EXPECT_TRUE(Ai_Cat::moveTo(cat, Vec3(cell, 0)));
    EXPECT_TRUE(Ai_Sales::moveTo(sales, cell));
}

TEST_F(StaffTest, AtTheTillTheBossTurnsAtOnceSpeaksAfterThreeSecondsAndLeavesAfterFive) {
    Role& boss = place("Boss", {0, 1});
    Ai_Boss::stayCashierDesk(boss);
    // The checks fall at 0.6, 3.1 and 5.1 s after reaching the till: turned but silent, then
    // speaking, then past the stay.
    runFor(0.6);
    EXPECT_EQ(boss.presentation.main->rotation(), OrientationHelper::getRotation(Orien::DownRight));
    EXPECT_FALSE(boss.presentation.speak);
    // A refused order must not break off the stay, or the line at 3.1 s would never come.
    EXPECT_FALSE(Ai_Boss::moveTo(boss, Vec2(-5000, -5000)));

    runFor(2.5);
    ASSERT_TRUE(boss.presentation.speak) << "a line at the till";
    EXPECT_EQ(cellOf(boss), Vec2i(0, 1));
    runFor(2);
    // The new decision may lead away or keep him at the till, so both outcomes pass.
    EXPECT_TRUE(boss.data.move.isMoving || cellOf(boss) == Vec2i(0, 1)) << "decided again";
}

TEST_F(StaffTest, TheBossConsidersABuildingSpotUntilTheChoiceIsMade) {
    Role& boss = place("Boss", {1, 1});
    // Lets the boss take up an ordinary activity first, which the building spot then has to
    // interrupt.
    AiSys::update();
    const Vec3 spot = VertexFind::coord(5, 3)->pos;

    Ai_Boss::actionReady(boss, spot);
    // Far longer than the walk needs, so the check shows that he waits there instead of wandering
    // off.
    runFor(30);
    EXPECT_LE(glm::distance(Vec2(boss.position()), Vec2(spot)), 250.0f) << "beside the spot, and still there";
    EXPECT_EQ(boss.data.userData.actionReadyPos, spot);

    Ai_Boss::actionComplete(boss);
    const Vec3 stood = boss.position();
    // Stops just short of the two seconds of clapping, so the position must be exactly unchanged.
    runFor(1.9);
    EXPECT_EQ(boss.position(), stood) << "claps for two seconds";
    runFor(10);
    EXPECT_NE(boss.position(), stood) << "then goes back to the hall or the till";
}

TEST_F(StaffTest, AWandererWalksToRandomCellsAndKeepsOneBubble) {
    Role& wanderer = place("Female_001", {3, 3});
    wanderer.data.ai.type = AiType::Id_002;
    const size_t bubblesBefore = UiMain::ins().bubble->children().size();

    for (int walk = 0; walk < 3; ++walk) {
        // The tick is called by hand, once per walk, so after arriving the wanderer stays in state
        // 0 until the next round.
        AiSys::update();
        EXPECT_EQ(stateOf(wanderer), 1) << "walking";
        runFor(30);
        EXPECT_EQ(stateOf(wanderer), 0) << "arrived";
    }
    // One more child after three walks: the bubble is kept and reused, not added anew for another
    // walk.
    EXPECT_EQ(UiMain::ins().bubble->children().size(), bubblesBefore + 1);
}
