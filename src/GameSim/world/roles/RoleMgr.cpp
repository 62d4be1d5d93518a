/*
 * Keeps the roles that are in the world and reuses those that have left it. `RoleGen` takes a role
 * from `RolePool`, enters it in `RoleMgr::all` and places it on the ground; on leaving, it goes
 * back to the pool, hidden and reset. `RolePool` owns the roles in `owned`, while `pool` holds
 * pointers to the parked ones by id. The boss takes the same road but has a fixed place.
 */
#include "GameSim/world/roles/RoleMgr.h"

#include <algorithm>

#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/customers/CustomerAttractCtrlProgress.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {

RoleMgr& RoleMgr::ins() {
    static RoleMgr instance;
    return instance;
}

// Gives the first match in list order; several roles may share an id, since a second one is
// created while the first is not parked.
Ref<Role> RoleMgr::findById(std::string_view id) const {
    for (const Ref<Role>& role : all)
        if (role && role->data.id == id) return role;
    return nullptr;
}

RolePool& RolePool::ins() {
    static RolePool instance;
    return instance;
}

Role& RolePool::get(const std::string& id) {
    // A parked role comes back with its view and components, without a new run of the factory.
    if (Role* parked = pool.get(id)) {
        parked->presentation.root->setActive(true);
        return *parked;
    }
    return *owned.emplace_back(RoleFactory::create(id));
}

void RolePool::put(Role& role) {
    pool.put(&role, role.data.id);
    role.presentation.root->setActive(false);
    // Stops walks, pauses and other tweens on the root, so that none of them acts on a role that
    // is parked or already in use again.
    killTweens(role.presentation.root);
    resetRole(role);
}

void RolePool::resetRole(Role& role) {
    RoleData& data = role.data;
    if (data.dine) data.dine->state = ComDine::State::None;
    data.ai.type = AiType::None;
    data.ai.state = 0;
    // Lets the same role be attracted afresh on its next visit, with its counter back at 0.
    if (data.attracted) {
        data.attracted->enabled = true;
        data.attracted->counter.current = 0;
    }
    RolePresentationCtrl::shoppingBagRightHide(role);
    CustomerAttractCtrlProgress::hide(role);
}

void RolePool::clear() {
    // The pointers go before the roles they point to.
    pool.clear();
    owned.clear();
}

namespace RoleGen {

const std::vector<std::string> idsStreet = {"Female_001", "Female_002", "Female_003",      "Female_004", "Female_005",
                                            "Female_006", "Male_001",   "Male_002",        "Male_003",   "Male_004",
                                            "Male_005",   "Male_006",   "Child_Female_001"};

namespace {
/// The street ids that are not unlocked customers, in street order; rebuilt when the number unlocked changes.
std::vector<std::string> except;
/// In a hundred, how often a passer-by is somebody who could come in.
constexpr int CanDineChance = 90;
} // namespace

Role& gen(const std::string& id) {
    Role& role = RolePool::ins().get(id);
    RoleMgr::ins().all.emplace_back(&role);
    role.presentation.root->setParent(WorldNode::ins().ground, Keep::Local);
    // Placed at a random birth point; `walkStreet` moves it to its own starting end afterwards.
    role.presentation.root->setPosition(PointHelper::bornRnd(CfgBornPoint::ins().groups));
    OcclusionCtrl::addRole(role.presentation.root);
    // Runs after the role has its place and is registered, so that the new role is part of this
    // pass.
    OcclusionCtrl::exe();
    return role;
}

// `ids` must not be empty. The upper bound is left out of the draw, so the result is a valid
// index.
Role& rnd(std::span<const std::string> ids) {
    return gen(ids[static_cast<size_t>(Random::global().range(0, static_cast<int>(ids.size())))]);
}

Ref<Role> rndCanDine() {
    if (CustomerUnlock::idsUnlocked.empty()) return nullptr;
    return &rnd(CustomerUnlock::idsUnlocked);
}

Role& rndStreet() {
    const auto& unlocked = CustomerUnlock::idsUnlocked;
    // The draw gives 0 to 99, and 0 to 89 pass, which is 90 in 100. With nobody unlocked the code
    // goes on to the street list.
    if (Random::global().range(0, 100) < CanDineChance && !unlocked.empty()) return rnd(unlocked);
    // There are 13 street ids, so with 4 of them unlocked a list of 9 is kept and any other size
    // is rebuilt.
    if (std::ssize(except) != std::ssize(idsStreet) - std::ssize(unlocked)) {
        except.clear();
        for (const std::string& id : idsStreet)
            if (std::ranges::find(unlocked, id) == unlocked.end()) except.push_back(id);
    }
    // With every street id unlocked nobody is left over: anybody unlocked will do.
    return rnd(except.empty() ? std::span<const std::string>(unlocked) : std::span<const std::string>(except));
}

} // namespace RoleGen

namespace InitRole {

// Does the steps of `RoleGen::gen` by hand, since the boss starts at the cashier desk and not at a
// random birth point. The desk's location must be loaded by then.
void createBoss() {
    Role& boss = RolePool::ins().get("Boss");
    RoleMgr& mgr = RoleMgr::ins();
    mgr.boss = &boss;
    mgr.all.emplace_back(&boss);
    boss.presentation.root->setParent(WorldNode::ins().ground, Keep::Local);
    boss.presentation.root->setPosition(CfgLoc::cashierDesk->pos);
    boss.presentation.main->setRotation(OrientationHelper::getRotation(Orien::DownRight));
    OcclusionCtrl::addRole(boss.presentation.root);
    boss.data.ai.enabled = true;
}

} // namespace InitRole

} // namespace GameSim
