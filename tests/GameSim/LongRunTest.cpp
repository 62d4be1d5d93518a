#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

#include "Common/account/Account.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameSim;

namespace {

constexpr double WindowSeconds = 10 * 60;
constexpr int Windows = 12;
constexpr int FirstHour = Windows / 2;
/// The pools of people and bubbles grow to the busiest moment so far, so the second hour may hold a few more than the
/// first hour's peak; a leak over a hundred customers would hold far more.
constexpr double LiveCountSlack = 1.1;

bool isStaff(const Role& role) {
    const RoleData& data = role.data;
    return data.waiter || data.chef || data.cleaner || data.sales;
}

/// What stood still for a whole window: a seat held by one customer, a dish left on a counter, a staff member who
/// never took a step.
struct Watch {
    std::map<const void*, const void*> seatHolders, slotDishes;
    std::map<const void*, Vec3> staffPlaces;
    std::map<const void*, bool> staffMoved, seatChanged, slotChanged;

    void look() {
        for (const Ref<Article>& table : DiningTableMgr::data)
            for (const auto& [orien, seat] : table->data.dineTable->seats) {
                const void* holder = seat->role.ptr();
                if (!seatHolders.contains(seat.get()) || seatHolders[seat.get()] != holder || !holder)
                    seatChanged[seat.get()] = true;
                seatHolders[seat.get()] = holder;
            }
        for (const Ref<Article>& counter : FoodWorktopMgr::data)
            for (const Ref<Food>& dish : counter->data.foodWorktop->food) {
                const void* slot = &dish;
                if (!slotDishes.contains(slot) || slotDishes[slot] != dish.ptr() || !dish) slotChanged[slot] = true;
                slotDishes[slot] = dish.ptr();
            }
        for (const Ref<Role>& role : RoleMgr::ins().all) {
            if (!isStaff(*role)) continue;
            const Vec3 at = role->presentation.root->worldPosition();
            const auto last = staffPlaces.find(role.ptr());
            if (last == staffPlaces.end() || last->second != at) staffMoved[role.ptr()] = true;
            staffPlaces[role.ptr()] = at;
        }
    }

    /// Starts a new window; names whatever stood still through the last one.
    std::vector<std::string> stuck() {
        std::vector<std::string> found;
        for (const auto& [seat, changed] : seatChanged)
            if (!changed) found.push_back("a seat");
        for (const auto& [slot, changed] : slotChanged)
            if (!changed) found.push_back("a counter slot");
        for (const auto& [role, moved] : staffMoved)
            if (!moved) found.push_back(static_cast<const Role*>(role)->data.id);
        for (auto* flags : {&seatChanged, &slotChanged, &staffMoved})
            for (auto& [key, flag] : *flags) flag = false;
        return found;
    }
};

class LongRunTest : public GameTest {
protected:
    void SetUp() override {
        useFixture("crew");
        start("GameSim");
    }
};

} // namespace

TEST_F(LongRunTest, TheStaffRunTheRestaurantForTwoHoursUntouched) {
    game->run("stats");
    Watch watch;
    int peakNodes = 0, peakTweens = 0;
    for (int window = 0; window < Windows; ++window) {
        const int coins = Common::Account::ins().money;
        game->waitUntil(
            [&] {
                watch.look();
                if (window < FirstHour) {
                    peakNodes = std::max(peakNodes, Node::liveCount());
                    peakTweens = std::max(peakTweens, Tweens::liveCount());
                }
                return false;
            },
            WindowSeconds);
        const std::string when = fmt::format("in the ten minutes from minute {}", window * 10);
        EXPECT_GT(Common::Account::ins().money, coins) << when;
        for (const std::string& what : watch.stuck()) ADD_FAILURE() << what << " stood still " << when;
        if (window < FirstHour) continue;
        EXPECT_LE(Node::liveCount(), peakNodes * LiveCountSlack) << when;
        EXPECT_LE(Tweens::liveCount(), peakTweens * LiveCountSlack) << when;
    }
    game->run("stats");
}
