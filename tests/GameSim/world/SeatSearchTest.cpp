/*
 * Checks how free seats are found, counted and held, and how large the opening crowd is for a
 * number of seats. The tests build bare tables and customers without a running scene and put them
 * into the shared lists that the search reads. A seat can be held by a customer on the way or
 * taken by one sitting there, and the search and the counts treat the two differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/street/Street.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameSim;

namespace {

/// Tables of two seats each, placed as the article setup places them, and customers that hold or take seats.
class SeatSearchTest : public EngineTest {
protected:
    ~SeatSearchTest() override {
        // Both lists are emptied here because the customers they refer to are destroyed with this
        // fixture, right after this body.
        DiningTableMgr::data.clear();
        RoleMgr::ins().all.clear();
    }

    Article& addTable() {
        const Ref<Article> table = Node::create("Table")->add<Article>();
        table->data.dineTable = std::make_unique<ComDiningTable>();
        for (int orien : {Orien::DownRight, Orien::UpLeft}) {
            auto seat = std::make_unique<DiningTableSeat>();
            // The seat points back to its table, and the map key repeats its orientation, so the
            // two must agree.
            seat->table = table;
            seat->orien = orien;
            table->data.dineTable->seats.emplace(orien, std::move(seat));
        }
        DiningTableMgr::data.push_back(table);
        return *table;
    }

    Role& addCustomer() {
        // Each role has its own allocation, so the references given out stay valid when the vector
        // grows.
        Role& role = *customers.emplace_back(std::make_unique<Role>());
        role.data.dine.emplace();
        RoleMgr::ins().all.emplace_back(&role);
        return role;
    }

    static DiningTableSeat& seatOf(Article& table, int orien) { return *table.data.dineTable->seats.at(orien); }

    std::vector<std::unique_ptr<Role>> customers;
};

} // namespace

TEST_F(SeatSearchTest, OnlySeatsNeitherTakenNorHeldAreDrawnAndSeatsOnTheWayStillCountAsFree) {
    Article& first = addTable();
    Article& second = addTable();
    Role& seated = addCustomer();
    // The first customer holds the seat and then sits down on it; the second one below only holds
    // a seat, as if still walking.
    RoleCmd_Dine::setRoleTarget(seated, seatOf(first, Orien::DownRight));
    RoleCmd_Dine::setTableSit(seated, first, Orien::DownRight);
    RoleCmd_Dine::setRoleTarget(addCustomer(), seatOf(second, Orien::UpLeft));

    std::set<const DiningTableSeat*> drawn;
    // Each draw gives one seat, so many are gathered to see every seat that can come up.
    for (int i = 0; i < 50; ++i) drawn.insert(DineTableFind::findRnd().ptr());
    EXPECT_EQ(drawn,
              (std::set<const DiningTableSeat*>{&seatOf(first, Orien::UpLeft), &seatOf(second, Orien::DownRight)}));
    EXPECT_EQ(DineTableFind::findTarget(seatOf(second, Orien::UpLeft)).ptr(), customers[1].get());
    // find hands the orientation back through its argument. The first table's DownRight seat is
    // taken, so UpLeft is what it reports.
    int orien = 0;
    EXPECT_EQ(DineTableFind::find(orien).ptr(), &first);
    EXPECT_EQ(orien, Orien::UpLeft);

    // Of four seats only the one sat on is missing here, although just two can be drawn: the held
    // seat still counts as free.
    EXPECT_EQ(DiningTableHelper::getFreeSeatCount(), 3);
    EXPECT_EQ(DiningTableHelper::getEnabledSeatCount(), 4);
    // A build preview over the second table.
    second.data.dineTable->enabled = false;
    EXPECT_EQ(DiningTableHelper::getEnabledSeatCount(), 2);
    // With the second table off, one seat is left to draw, so a single try is enough.
    EXPECT_EQ(DineTableFind::findRnd().ptr(), &seatOf(first, Orien::UpLeft));

    // Both ends of the link must be cleared, the seat's role and the customer's seat.
    RoleCmd_Dine::relieve(seated);
    EXPECT_FALSE(seatOf(first, Orien::DownRight).role);
    EXPECT_FALSE(seated.data.dine->seat);
}

TEST_F(SeatSearchTest, NoSeatIsFoundWhenEveryOneIsHeld) {
    Article& table = addTable();
    // Nobody sits down here; holding the seats is enough to keep them from being found.
    for (int orien : {Orien::DownRight, Orien::UpLeft})
        RoleCmd_Dine::setRoleTarget(addCustomer(), seatOf(table, orien));
    EXPECT_FALSE(DineTableFind::findRnd());
    int orien = 0;
    EXPECT_FALSE(DineTableFind::find(orien));
}

TEST_F(SeatSearchTest, TheOpeningCrowdFillsOneSeatInTwoOfASmallRestaurantAndOneInFourOfALargerOne) {
    // Seats, and the customers of each of the two groups.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {2, 1}, {4, 1}, {6, 1}, {8, 2}, {16, 4}};
    for (const auto& [seats, crowd] : cases) {
        // Each case starts from no tables at all. Six seats give 1 and eight give 2, as whole
        // division by four does, while two seats also give 1.
        DiningTableMgr::data.clear();
        for (int i = 0; i < seats / 2; ++i) addTable();
        EXPECT_EQ(PeopleMoment::crowdSize(), crowd) << seats << " seats";
    }
    // Three seats: a table of two and one of a single seat.
    DiningTableMgr::data.clear();
    addTable();
    // Removing one seat leaves 2 + 1 = 3, for which the crowd is 0, although two seats alone give
    // 1.
    addTable().data.dineTable->seats.erase(Orien::UpLeft);
    EXPECT_EQ(PeopleMoment::crowdSize(), 0);
}
