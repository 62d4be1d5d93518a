/*
 * Follows a customer of the running restaurant from the door to the bill, once served and once
 * ignored. The tests let the game run until someone orders, then act as the player by calling the
 * click handlers and the counter helper, and wait for the next dining state. Money, records, the
 * seat and the saved account are compared before and after. The steps build on each other: order,
 * dish, meal, payment, leaving.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Common/account/Account.h"
#include "Common/config/CfgGeneral.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameSim;
using State = ComDine::State;
using testing::HasSubstr;

namespace {

/// The restaurant with one table of two seats, a roaster and one dish learned, open since its first tutorial.
class DiningTest : public GameTest {
protected:
    void SetUp() override {
        Ox::UnzipStreamingToPersistent installed;
        installed.Version = Common::CfgGeneral::ins().resVer;
        installed.Exe();
        useFixture("restaurant");
        start("GameSim");
    }

    /// The first customer to order, once one has sat down and called.
    Role& firstToOrder() {
        Ref<Role> found;
        const bool ordered = game->waitUntil(
            [&] {
                for (const Ref<Role>& role : RoleMgr::ins().all) {
                    // It isn't known yet who will order first, so the states of every customer are
                    // noted, keyed by identity, and the test picks out the right one afterwards.
                    if (role->data.dine) seen[role.identity()].insert(role->data.dine->state);
                    if (role->isDining(State::Call)) found = role;
                }
                return static_cast<bool>(found);
            },
            60);
        // An ASSERT can't be used in a function that returns a value, so a timeout is thrown and
        // fails the test that way.
        if (!ordered) throw std::runtime_error("nobody sat down and ordered");
        return *found;
    }

    /// The dining states each customer was found in, frame by frame, while waiting for an order.
    std::map<const void*, std::set<State>> seen;

    /// The slot of the counter where a dish of this id stands, or -1.
    static int slotOf(const Article& counter, const std::string& foodId) {
        const auto& slots = counter.data.foodWorktop->food;
        for (size_t idx = 0; idx < slots.size(); ++idx)
            if (slots[idx] && slots[idx]->id == foodId) return static_cast<int>(idx);
        return -1;
    }
};

} // namespace

TEST_F(DiningTest, ACustomerIsSeatedServedAndPaysForTheDish) {
    Role& customer = firstToOrder();
    // Walked in to the line, and from there to a seat.
    EXPECT_THAT(seen[Ref<Role>(&customer).identity()], testing::IsSupersetOf({State::MoveToQueue, State::Move}));
    ComDine& dine = *customer.data.dine;
    const DiningTableSeat& seat = *dine.seat;
    const NodeRef tableRoot = seat.table->presentation.root;
    const RoleCmd_Dine::OrienDataItem& place = RoleCmd_Dine::OrienData().at(seat.orien);
    EXPECT_EQ(seat.role.ptr(), &customer);
    // One node lies between the table's root and the seated customer, and the position compared
    // next is relative to that node.
    EXPECT_EQ(customer.presentation.root->parent()->parent(), tableRoot);
    EXPECT_EQ(Vec2(customer.presentation.root->position()), Vec2(place.seatPos));
    EXPECT_EQ(customer.presentation.root->position().z, static_cast<float>(place.sitZ));

    // The three taps: on the order, on the dish at the counter, and on the bill.
    RoleDineCallUiCtrl::getUi(customer)->onClick();
    EXPECT_EQ(dine.state, State::Wait);
    EXPECT_FALSE(RoleDineCallUiCtrl::getUi(customer));

    const Ref<Article> counter = FoodWorktopMgr::data.front();
    // The dish is the customer's own choice, so the wait looks for its id and not for a fixed one.
    ASSERT_TRUE(game->waitUntil([&] { return slotOf(*counter, dine.foodId) >= 0; }, 30));
    FoodWorktopHelper::get(counter, slotOf(*counter, dine.foodId));
    // The dish is kept by its own Ref, so that it can be asked about after the meal.
    const Ref<Food> dish = dine.food;
    ASSERT_TRUE(dish);
    EXPECT_FALSE(counter->data.foodWorktop->holdsFood());
    EXPECT_EQ(dine.state, State::Eat);
    EXPECT_EQ(dish->presentation.root->parent(), tableRoot);
    EXPECT_EQ(dish->presentation.root->position(), place.foodPos);

    // The meal lasts 15 seconds: at 14.9 the customer still eats, and at 15.1 the bill is called
    // for.
    game->wait(14.9);
    EXPECT_EQ(dine.state, State::Eat);
    game->wait(0.2);
    EXPECT_EQ(dine.state, State::PayCall);
    // A Ref turns empty when its object is gone, so this shows that the meal removed the dish
    // itself.
    EXPECT_FALSE(dish);

    // The money and the price are read before the tap, because the tap pays at once.
    const int before = Common::Account::ins().money;
    const int price = FoodState::get(dine.foodId).cfgCurrent->price;
    customer.presentation.payCall->onClick();
    EXPECT_EQ(Common::Account::ins().money, before + price);
    EXPECT_FALSE(customer.presentation.payCall);
    // The new sum is already in the file, with no time run since the tap.
    EXPECT_THAT(readData("user/account.xml"), HasSubstr(fmt::format("<Money>{}</Money>", before + price)));

    // The seat is let go only some time after paying, and the customer's node then moves from the
    // table back to the ground.
    ASSERT_TRUE(game->waitUntil([&] { return !dine.seat; }, 5));
    EXPECT_EQ(customer.presentation.root->parent()->name, "Ground");
    EXPECT_EQ(Player::ins().recordTotal.receivingCustomer, 1);
    EXPECT_EQ(Player::ins().record.receivingCustomer, 1);
    // Paying a second time pays nothing.
    RoleCmd_Dine::flowPay(customer);
    EXPECT_EQ(Common::Account::ins().money, before + price);
}

TEST_F(DiningTest, ACustomerNobodyServesLeavesAngryWithinItsPatienceAndPaysNothing) {
    Role& customer = firstToOrder();
    const int before = Common::Account::ins().money;
    // Leaving empties the customer's own link to the seat, so the seat is kept here to check that
    // its side is cleared too.
    const Ref<DiningTableSeat> seat = customer.data.dine->seat;

    game->wait(DineCallTimeout::LeastPatience - 0.1);
    EXPECT_TRUE(customer.isDining(State::Call));
    // Patience ends somewhere between the two limits. The first wait stopped 0.1 before the lower
    // one, so this one allows the whole span plus that 0.1 and another 0.1 of slack.
    ASSERT_TRUE(game->waitUntil([&] { return customer.isDining(State::Leave); },
                                DineCallTimeout::MostPatience - DineCallTimeout::LeastPatience + 0.2));

    ASSERT_TRUE(game->waitUntil([&] { return !customer.data.dine->seat; }, 5));
    EXPECT_FALSE(seat->role);
    EXPECT_TRUE(game->tryFind("Bubble/UiFace"));
    // The money is compared only after the customer is off the list, so that a payment made on the
    // way out would show.
    ASSERT_TRUE(game->waitUntil(
        [&] { return std::ranges::find(RoleMgr::ins().all, Ref<Role>(&customer)) == RoleMgr::ins().all.end(); }, 60));
    EXPECT_EQ(Common::Account::ins().money, before);
    EXPECT_EQ(Player::ins().recordTotal.receivingCustomer, 0);
}
