// An hour of a small restaurant run by its staff alone, on the stepped clock and undrawn.
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/ai/AiSys.h"
#include "GameSim/world/ai/Ai_Chef.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/ai/StaffFixture.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/roles/RoleMgr.h"

using namespace Engine;
using namespace GameSim;

namespace {
constexpr double HourSeconds = 3600;
// 3600 / 20 gives at most 180 arrivals, of which the test demands more than 100.
constexpr double ArrivalEverySeconds = 20;
/// Long enough for the last customers to eat, pay and go.
constexpr double WindDownSeconds = 120;
} // namespace

class HourTest : public StaffFixture {};

TEST_F(HourTest, AfterAnHourOfCustomersNoSeatSlotDeviceOrMemberOfStaffIsLeftHeld) {
    Player::ins().food["001"] = 0;
    // Two tables with two seats make room for four diners at a time. An arrival that finds no free
    // seat is skipped and not counted.
    table({2, 2});
    table({5, 2});
    counter({1, 4}, 6);
    device({4, 6});
    std::vector<Ref<Role>> staff = {&place("Waiter_Male_001", {6, 1}), &place("Waiter_Female_001", {6, 3}),
                                    &place("Chef_Male_001", {5, 5})};
    // Working 300 and resting 60 make a cycle of 360, about ten of them in the 3600 seconds, so
    // breaks fall among the jobs many times over.
    for (const Ref<Role>& member : staff) {
        member->data.rest->workDuration = 300;
        member->data.rest->restDuration = 60;
    }
    MakeFoodArticleSys::start();
    AiSys::startUpdate();

    // The total belongs to the player's record and need not start at 0, so only its growth is
    // compared.
    const int served = Player::ins().recordTotal.receivingCustomer;
    int arrived = 0;
    for (double t = 0; t < HourSeconds; t += ArrivalEverySeconds) {
        int orien = 0;
        // find() also writes the free seat's key into `orien`, which the look-up in `seats` below
        // relies on.
        if (const Ref<Article> table = DineTableFind::find(orien)) {
            Role& customer = place("Female_001", {0, 0});
            // With the AI off, the customer is led by the dining flow alone. The seat must be
            // assigned before flowMove, which is handed nothing but the customer.
            customer.data.ai.enabled = false;
            RoleCmd_Dine::setRoleTarget(customer, *table->data.dineTable->seats.at(orien));
            RoleCmd_Dine::flowMove(customer);
            ++arrived;
        }
        // Orders are looked at once per arrival interval, so one may stand under another id for up
        // to 20 seconds. An empty foodId means that nothing has been ordered yet and is left
        // alone.
        runFor(ArrivalEverySeconds);
        // Whoever walks in orders what the kitchen makes.
        for (const Ref<Role>& role : RoleMgr::ins().all)
            if (role && role->data.dine && !role->data.dine->foodId.empty()) role->data.dine->foodId = "001";
    }
    runFor(WindDownSeconds);

    EXPECT_GT(arrived, 100);
    EXPECT_GT(Player::ins().recordTotal.receivingCustomer - served, arrived / 2) << "customers were served all hour";
    // From here on the test looks for leftovers: a seat, slot, device or job still held now would
    // stay lost to later customers.
    for (const Ref<Article>& table : DiningTableMgr::data)
        for (const auto& [orien, seat] : table->data.dineTable->seats)
            EXPECT_FALSE(seat->role) << "seat " << orien << " is still held";
    for (const Ref<Article>& counter : FoodWorktopMgr::data) {
        EXPECT_FALSE(counter->data.foodWorktop->holdsFood());
    }
    // An empty queue alone is not enough: a finished dish that nobody collected would show in the
    // state.
    for (const Ref<Article>& device : MakeFoodArticleMgr::data) {
        EXPECT_TRUE(device->data.makeFood->queue.empty());
        EXPECT_EQ(device->data.makeFood->state, ComMakeFood::State::Nonworking);
    }
    // The list mixes waiters and chefs, so the component decides which checks apply. A waiter may
    // also be resting, since the run can end during a break.
    for (const Ref<Role>& member : staff) {
        if (member->data.waiter) {
            const ComWaiter& job = *member->data.waiter;
            EXPECT_FALSE(job.callTarget || job.foodWorktop || job.food || job.bringFoodTarget || job.payCallTarget)
                << member->data.id << " still holds a job";
            EXPECT_TRUE(Ai_Waiter::state(*member) == Ai_Waiter::State::NotBusy ||
                        Ai_Waiter::state(*member) == Ai_Waiter::State::Rest);
        }
        if (member->data.chef) {
            EXPECT_FALSE(member->data.chef->articleMakeFood);
        }
    }
}
