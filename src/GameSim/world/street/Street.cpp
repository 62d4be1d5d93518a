#include "GameSim/world/street/Street.h"

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleQueue.h"

namespace GameSim {

namespace {

/// A small restaurant fills one seat in two, a larger one one in four.
constexpr int SmallRestaurantSeats = 3;

/// A new role stands at a random end of the street; these stand it on a random free cell of an area.
void standOn(Role& role, const Vertex* cell) {
    if (cell) role.presentation.root->setPosition(cell->pos);
}

} // namespace

namespace StreetFlow {

void start() { every({}, IntervalSeconds, gen); }

void gen() {
    RoleCmd::walkStreet(RoleGen::rndStreet());
    OcclusionCtrl::exe();
}

} // namespace StreetFlow

namespace PeopleMoment {

void exe() {
    gen1();
    gen2();
    gen3();
    OcclusionCtrl::exe();
}

void gen1() {
    for (int i = 0; i < PassersBy; ++i) {
        Role& passerBy = RoleGen::rndStreet();
        standOn(passerBy, PointHelper::streetRndEmpty());
        RoleCmd::leaveWorld(passerBy);
    }
}

int crowdSize() {
    const int seats = DiningTableHelper::getEnabledSeatCount();
    return seats < SmallRestaurantSeats ? seats / 2 : seats / 4;
}

void gen2() {
    if (CustomerUnlock::idsUnlocked.empty()) return;
    for (int i = crowdSize(); i > 0; --i) {
        const Ref<Role> customer = RoleGen::rndCanDine();
        standOn(*customer, PointHelper::streetRndEmpty());
        RoleCmd_Queue::Inqueue(*customer);
    }
}

void gen3() {
    if (CustomerUnlock::idsUnlocked.empty()) return;
    for (int i = crowdSize(); i > 0; --i) {
        const Ref<DiningTableSeat> seat = DineTableFind::findRnd();
        if (!seat) return;
        const Ref<Role> customer = RoleGen::rndCanDine();
        standOn(*customer, PointHelper::hallRndEmpty());
        RoleCmd_Dine::setRoleTarget(*customer, *seat);
        RoleCmd_Dine::flowMove(*customer);
    }
}

} // namespace PeopleMoment

} // namespace GameSim
