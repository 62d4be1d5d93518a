/*
 * Waiters are set among hand-placed tables, counters and diners, and the tests check which job
 * each takes, when it lets the job go and when it rests. Jobs are made by writing diner states or
 * putting dishes on a counter; a waiter records what it took in its own claim references, which
 * later searches respect. Time moves by a single AiSys::update, or by AiSys::startUpdate followed
 * by frames. Calling decide or onCompleteMove by hand tests one step without the walk.
 */
#include "GameSim/world/ai/Ai_Waiter.h"

#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/bubbles/Bars.h"
#include "GameSim/world/ai/AiSys.h"
#include "GameSim/world/ai/StaffFixture.h"
#include "GameSim/world/ai/WaiterJobs.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleClick.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"

using namespace Engine;
using namespace GameSim;
using State = Ai_Waiter::State;
using Dine = ComDine::State;

class WaiterTest : public StaffFixture {
protected:
    static State waiterState(const Role& waiter) { return Ai_Waiter::state(waiter); }
};

// The last two cases put the waiter at x 3, midway between tables at x 1 and x 5, and swap the
// order in which the tables are placed. The first placed wins both times, so a tie is settled by
// the order of placing and not by position.
TEST_F(WaiterTest, TheNearestCallerIsServedAndTheEarlierTableWinsATie) {
    struct Case {
        Vec2i waiterAt, firstTable, secondTable;
        bool firstServed;
    };
    // Tables stand in a row along x; callers sit on their seat 4 at the same offset from each.
    for (const Case& c : {Case{{6, 2}, {1, 2}, {5, 2}, false}, Case{{1, 3}, {1, 2}, {5, 2}, true},
                          Case{{3, 2}, {1, 2}, {5, 2}, true}, Case{{3, 2}, {5, 2}, {1, 2}, true}}) {
        Article& first = table(c.firstTable);
        Article& second = table(c.secondTable);
        seat(first, 4, Dine::Call);
        seat(second, 4, Dine::Call);
        Role& waiter = place("Waiter_Male_001", c.waiterAt);

        EXPECT_EQ(ServeCall::findTarget(waiter).ptr(),
                  (c.firstServed ? first : second).data.dineTable->seats.at(4).get())
            << "waiter at " << c.waiterAt.x << "," << c.waiterAt.y;
        // The lists are global and the next case uses the same cells, so leftover tables and
        // waiters would compete in its search.
        ArticleMgr::data.clear();
        RoleMgr::ins().all.clear();
    }
}

// All four waiters share one cell, so distance cannot decide who gets what. Each claim must count
// at once within the tick, or the waiter handled next would pick the same job.
TEST_F(WaiterTest, OrdersComeFirstThenDishesThenPaymentsAndNoJobIsTakenTwice) {
    Article& tables = table({2, 2});
    Role& caller = seat(tables, 4, Dine::Call);
    Role& payer = seat(tables, 8, Dine::PayCall);
    Article& pass = counter({1, 4}, 6);
    dish(pass, 1, "001");
    Role& first = place("Waiter_Male_001", {6, 1});
    Role& second = place("Waiter_Female_001", {6, 1});
    Role& third = place("Waiter_Male_001", {6, 1});
    Role& fourth = place("Waiter_Female_001", {6, 1});

    AiSys::update();

    // The tick walks the world backwards, so the last placed chooses first.
    EXPECT_EQ(waiterState(fourth), State::HandleCall);
    EXPECT_EQ(fourth.data.waiter->callTarget->role.ptr(), &caller);
    EXPECT_EQ(waiterState(third), State::HandleTakeFood);
    EXPECT_EQ(third.data.waiter->foodWorktopIdx, 1);
    EXPECT_EQ(waiterState(second), State::HandlePayCall);
    EXPECT_EQ(second.data.waiter->payCallTarget->role.ptr(), &payer);
    EXPECT_EQ(waiterState(first), State::NotBusy) << "nothing is left for the last";
}

TEST_F(WaiterTest, AJobThatGoesWhileTheWaiterWalksIsDroppedAtTheNextTick) {
    // The player taps the order bubble, takes the dish off the counter, collects the payment.
    for (const State job : {State::HandleCall, State::HandleTakeFood, State::HandlePayCall}) {
        Article& tables = table({2, 2});
        Role& diner = seat(tables, 4, job == State::HandleCall ? Dine::Call : Dine::PayCall);
        Article& pass = counter({1, 4}, 6);
        if (job == State::HandleTakeFood) {
            // A dish must be the sole job in this round, so the diner placed as paying is switched
            // to eating before the waiter decides.
            diner.data.dine->state = Dine::Eat;
            dish(pass, 0, "001");
        }
        Role& waiter = place("Waiter_Male_001", {7, 0});
        RoleWorkingTime::start(waiter);
        Ai_Waiter::decide(waiter);
        ASSERT_EQ(waiterState(waiter), job);

        // Both withdrawals run in every round; the one that does not concern the job under test
        // changes nothing, as the slot is already empty or the diner already eating.
        diner.data.dine->state = Dine::Eat;
        pass.data.foodWorktop->food[0] = nullptr;
        AiSys::update();

        const ComWaiter& claims = *waiter.data.waiter;
        EXPECT_FALSE(claims.callTarget || claims.foodWorktop || claims.payCallTarget);
        EXPECT_EQ(waiterState(waiter), State::NotBusy);
        for (Articles* list : {&ArticleMgr::data, &FoodWorktopMgr::data}) list->clear();
        RoleMgr::ins().all.clear();
    }
}

TEST_F(WaiterTest, AWaiterWhoseWorkTimeEndsOnTheWayRestsAndLeavesTheJobToOthers) {
    Article& tables = table({2, 2});
    seat(tables, 8, Dine::PayCall);
    Role& waiter = place("Waiter_Male_001", {7, 0});
    Ai_Waiter::decide(waiter);
    ASSERT_EQ(waiterState(waiter), State::HandlePayCall);

    // Dates the recorded time one full workDuration back, so with a duration of 60 it reads 60
    // seconds ago and the work time is up at this tick.
    waiter.data.rest->time = DateTime::now().plusSeconds(-waiter.data.rest->workDuration);
    AiSys::update();

    EXPECT_EQ(waiterState(waiter), State::Rest);
    EXPECT_FALSE(waiter.data.waiter->payCallTarget);
    EXPECT_TRUE(PayCall::findTarget(waiter));
}

TEST_F(WaiterTest, APaymentCollectedBeforeTheWaiterArrivesLeavesNoClaim) {
    Article& tables = table({2, 2});
    Role& payer = seat(tables, 8, Dine::PayCall);
    Role& waiter = place("Waiter_Male_001", {7, 0});
    Ai_Waiter::decide(waiter);
    ASSERT_EQ(waiterState(waiter), State::HandlePayCall);

    payer.data.dine->state = Dine::None; // the player took the money
    PayCall::onCompleteMove(waiter);

    EXPECT_FALSE(waiter.data.waiter->payCallTarget);
    // Puts the payment back so that the search has something to find; a claim left behind would
    // hide it.
    payer.data.dine->state = Dine::PayCall;
    EXPECT_TRUE(PayCall::findTarget(waiter)) << "the payment is free for the next waiter";
}

TEST_F(WaiterTest, ADishThatNobodyWaitsForIsClearedAwayAndTheWaiterGoesBackToWork) {
    Article& pass = counter({1, 4}, 6);
    const Ref<Food> food = dish(pass, 0, "001");
    Role& waiter = place("Waiter_Male_001", {0, 3});
    AiSys::startUpdate();
    ASSERT_EQ(waiterState(waiter), State::HandleTakeFood);

    runFor(5);

    EXPECT_FALSE(pass.data.foodWorktop->food[0]) << "the slot is free";
    EXPECT_FALSE(food) << "the dish has faded away";
    EXPECT_FALSE(waiter.data.waiter->food);
    EXPECT_FALSE(waiter.data.waiter->bringFoodTarget);
    EXPECT_EQ(waiter.data.waiter->foodWorktopIdx, -1);
    EXPECT_EQ(waiterState(waiter), State::NotBusy);
}

TEST_F(WaiterTest, ADishWaitedForIsCarriedToItsDiner) {
    Article& tables = table({2, 2});
    // The diners want different dishes, so the waiter must match the food id: 002 goes to seat 4
    // although seat 8 is waiting too.
    Role& diner = seat(tables, 4, Dine::Wait, "002");
    seat(tables, 8, Dine::Wait, "001");
    Article& pass = counter({1, 4}, 6);
    dish(pass, 0, "002");
    Role& waiter = place("Waiter_Male_001", {0, 3});
    AiSys::startUpdate();

    runFor(0.5);
    ASSERT_EQ(waiterState(waiter), State::HandleBringFood);
    EXPECT_EQ(waiter.data.waiter->bringFoodTarget->role.ptr(), &diner);
    EXPECT_FALSE(BringFood::testTarget(&diner, "002")) << "nobody else brings the diner one";
    // Stops at the first frame in which the state changes, to catch the waiter where the dish was
    // handed over. The cap of 600 frames turns an endless walk into a failed check instead of a
    // hang.
    for (int frame = 0; frame < 600 && waiterState(waiter) == State::HandleBringFood; ++frame) runFrames(1);
    EXPECT_EQ(waiterState(waiter), State::DoNothing);
    EXPECT_EQ(cellOf(waiter), Vec2i(3, 2)) << "beside seat 4";
    EXPECT_FALSE(waiter.data.waiter->food) << "handed over";
}

TEST_F(WaiterTest, AWaiterRestsWithinHisWorkTimeForHisRestTime) {
    Role& waiter = place("Waiter_Male_001", {3, 3});
    waiter.data.rest->workDuration = 60;
    waiter.data.rest->restDuration = 20;
    AiSys::startUpdate();

    // -1 means not seen yet, since 0 is a possible start. Both marks are taken before now is
    // advanced, so each lags the elapsed time by one 0.1 step and their difference stays right;
    // the bounds allow for this sampling.
    double restStart = -1, restEnd = -1, now = 0;
    for (; now < 200 && restEnd < 0; now += 0.1) {
        runFor(0.1);
        const bool resting = waiterState(waiter) == State::Rest;
        if (resting && restStart < 0) restStart = now;
        if (!resting && restStart >= 0) restEnd = now;
    }
    ASSERT_GE(restStart, 0);
    EXPECT_LE(restStart, 60.6);
    EXPECT_GE(restEnd - restStart, 19.9);
    EXPECT_LE(restEnd - restStart, 20.7);
    EXPECT_TRUE(waiter.presentation.rest) << "a rest bar was shown";
    EXPECT_FALSE(waiter.presentation.rest->root->isActive()) << "and hidden again";
}

TEST_F(WaiterTest, AnOrderedWalkIsTakenOnlyWhileStrollingAndOnlyToACell) {
    Role& waiter = place("Waiter_Male_001", {3, 3});
    Ai_Waiter::decide(waiter);
    RoleClick click;
    click.roleSel = &waiter;

    click.clickBlank(Vec2(-5000, -5000));
    EXPECT_EQ(trailMarks(), 0) << "no cell there: no trail";
    EXPECT_FALSE(Ai_Waiter::moveTo(waiter, Vec2(-5000, -5000)));

    click.clickBlank(Vec2(VertexFind::coord(6, 1)->pos));
    runFor(0.1);
    EXPECT_GT(trailMarks(), 0);

    // Forces a busy state to show that even a cell that exists, (1, 1), is refused then.
    Ai_Waiter::setState(waiter, State::HandleCall);
    EXPECT_FALSE(Ai_Waiter::moveTo(waiter, Vec2(VertexFind::coord(1, 1)->pos)));
}
