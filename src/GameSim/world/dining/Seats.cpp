// Sitting down and standing up, the dish on the table, and the search for a free seat.
#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "GameMt/rules/Rnd.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {

namespace {

constexpr float TurnSeconds = 0.2f;
constexpr float SeatedPauseSeconds = 1;
constexpr float StandUpDelaySeconds = 0.3f;
constexpr const char* SeatedParentName = "Role";

/// The time a customer takes to cover a planar distance at its own pace.
float walkSeconds(const Role& role, Vec3 from, Vec3 to) {
    // The z difference is left out, as it is depth and not way to go: 30 across and 40 up at speed
    // 50 take one second. The speed must be above zero.
    return glm::length(Vec2(to) - Vec2(from)) / role.data.move.speed;
}

/// Turns the model to face along `v`; targeted at the root, so that a new command cancels the turn with the rest.
void turnTowards(Role& role, Vec2 v) {
    rotateTo(role.presentation.main, OrientationHelper::getRotation(v), TurnSeconds).target(role.presentation.root);
}

NodeRef seatedParent(const NodeRef& tableRoot) {
    // The first guest at a table makes the child, and later ones find it again.
    if (NodeRef found = tableRoot->tryFind(SeatedParentName)) return found;
    return Node::create(SeatedParentName, tableRoot);
}

Vec3 standCellPosition(const Article& table, int orien) {
    const Vertex* stand = RoleCmd_Dine::standCell(table, orien);
    // Where the map has no cell, the table's own position stands in, so the walk away from the
    // seat ends at the table's origin.
    return stand ? stand->pos : table.presentation.root->position();
}

bool isFree(const DiningTableSeat& seat) {
    // Sat on, held from afar, or without a layout: each rules the seat out. The last test spares
    // the callers an exception, because sitting down looks the layout up with `at`. `findTarget`
    // goes through the roles for every seat nobody sits on.
    return !seat.role && !DineTableFind::findTarget(seat) && RoleCmd_Dine::OrienData().contains(seat.orien);
}

bool takesCustomers(const Ref<Article>& table) {
    return table && table->data.dineTable && table->data.dineTable->enabled;
}

} // namespace

namespace DineSeat {

void seatEnter(Role& role, Action onComplete) {
    ComDine& dine = *role.data.dine;
    dine.state = ComDine::State::Sit;
    Article& table = *dine.seat->table;
    const int orien = dine.seat->orien;
    RoleCmd_Dine::setTableSit(role, table, orien);

    const NodeRef& root = role.presentation.root;
    // From here on the z is set by hand in the table's space. Left registered, the customer would
    // have it overwritten by the next depth sort.
    OcclusionCtrl::remove(root);
    // Keeping the world place means no jump on screen, while the position now reads in the table's
    // space, the one `seatPos` is given in.
    root->setParent(seatedParent(table.presentation.root), Keep::World);

    const RoleCmd_Dine::OrienDataItem& seat = RoleCmd_Dine::OrienData().at(orien);
    // Set before the walk, so the move changes x and y alone. At the `DownRight` seat the customer
    // steps in at z 200 and drops to 70 once seated.
    setZ(root, seat.seatPos.z);
    RoleAnim::playWalk(role);
    turnTowards(role, Vec2(seat.seatPos) - Vec2(root->position()));

    const Ref<Role> customer = &role;
    sequence(root)
        .then(moveTo(root, seat.seatPos, walkSeconds(role, root->position(), seat.seatPos)).ease(Ease::Linear))
        .call([customer, orien, seat] {
            if (!customer) return;
            setZ(customer->presentation.root, static_cast<float>(seat.sitZ));
            rotateTo(customer->presentation.main, OrientationHelper::getRotation(orien), TurnSeconds)
                .target(customer->presentation.root);
            RoleAnim::playStandToSit(*customer);
        })
        .wait(SeatedPauseSeconds)
        .call([onComplete] {
            // Called even when the customer has gone meanwhile, so the callback checks for that
            // itself, as the one in `flowMove` does.
            if (onComplete) onComplete();
        });
}

void seatLeave(Role& role, Action onComplete) {
    ComDine& dine = *role.data.dine;
    if (!dine.seat) return;
    dine.state = ComDine::State::Leave;
    // Copied out now, as the rest runs after a delay and should not depend on what the customer
    // holds by then.
    const Ref<Article> table = dine.seat->table;
    const int orien = dine.seat->orien;
    RoleAnim::playIdle(role);
    RolePresentationCtrl::hideFork(role);

    const Ref<Role> customer = &role;
    after(role.presentation.root, StandUpDelaySeconds, [customer, table, orien, onComplete] {
        if (!customer || !table) return;
        Role& role = *customer;
        const NodeRef& root = role.presentation.root;
        const float standZ = RoleCmd_Dine::OrienData().at(orien).seatPos.z;
        const Vec3 standPos = standCellPosition(*table, orien);
        // From the map's space into the table's, where the customer still is: a stand cell at
        // (130, 40) and a table at (100, 100) give (30, -60). The z is again that of stepping in.
        const Vec3 target = Vec3(Vec2(standPos - table->presentation.root->position()), standZ);
        setZ(root, standZ);
        RoleAnim::playWalk(role);
        turnTowards(role, Vec2(target) - Vec2(root->position()));
        sequence(root)
            .then(moveTo(root, target, walkSeconds(role, root->position(), target)).ease(Ease::Linear))
            .call([customer, onComplete] {
                if (!customer) return;
                const NodeRef& root = customer->presentation.root;
                root->setParent(WorldNode::ins().ground, Keep::World);
                OcclusionCtrl::addRole(root);
                // Sorts at once instead of at the next tick, because the z brought along from the
                // table means nothing among the entries on the ground.
                OcclusionCtrl::exe();
                // The seat comes free only now, so nobody is sent to it while its guest is still
                // stepping out. The callback follows last and finds a customer on the ground
                // without a seat.
                RoleCmd_Dine::relieve(*customer);
                if (onComplete) onComplete();
            });
    });
}

void setZ(const NodeRef& trans, float z) { trans->setZ(z); }

} // namespace DineSeat

namespace DineFoodOnTable {

void show(Role& role, Ref<Food> food) {
    ComDine& dine = *role.data.dine;
    if (!food) food = FoodFactory::create(dine.foodId);
    const NodeRef& view = food->presentation.root;
    view->setActive(true);
    view->setParent(dine.seat->table->presentation.root, Keep::Local);
    // Overrides whatever local place the dish had. The seat must still be held here, as both the
    // table and the layout are found through it.
    view->setPosition(RoleCmd_Dine::OrienData().at(dine.seat->orien).foodPos);
    appearAnim(*food);
    dine.food = food;
}

void appearAnim(Food& food) {
    constexpr float PopSeconds = 0.2f;
    constexpr float PopScale = 1.3f;
    const NodeRef& root = food.presentation.root;
    if (const Ref<Image> sprite = root->firstBelow<Image>()) {
        sprite->color = Color(1, 1, 1, 0);
        // Targeted at the root rather than the sprite, so that `hide` ends the fade together with
        // the pop.
        fadeTo(sprite, 1, PopSeconds).target(root);
    }
    // Read once before the pop, so it ends at the size it began with: 1 grows to 1.3 and returns
    // to 1, in 0.4 seconds.
    const Vec3 scale = root->scale();
    sequence(root).then(scaleTo(root, scale * PopScale, PopSeconds)).then(scaleTo(root, scale, PopSeconds));
}

void hide(Role& role) {
    ComDine& dine = *role.data.dine;
    // Hiding twice, or before a dish was served, does nothing.
    if (!dine.food) return;
    const NodeRef root = dine.food->presentation.root;
    killTweens(root);
    root->destroy();
    dine.food = nullptr;
}

} // namespace DineFoodOnTable

namespace DineTableFind {

Ref<DiningTableSeat> findRnd() {
    std::vector<Ref<DiningTableSeat>> free;
    for (const Ref<Article>& table : DiningTableMgr::data) {
        if (!takesCustomers(table)) continue;
        // The draw is among seats, not tables: a table with two free seats enters it twice.
        for (const auto& [orien, seat] : table->data.dineTable->seats)
            if (isFree(*seat)) free.emplace_back(seat.get());
    }
    if (free.empty()) return nullptr;
    GameMt::Shuffle::exe2(free);
    return free.front();
}

Ref<Role> findTarget(const DiningTableSeat& seat) {
    const auto& all = RoleMgr::ins().all;
    const auto found = std::ranges::find_if(
        all, [&](const Ref<Role>& role) { return role && role->data.dine && role->data.dine->seat.ptr() == &seat; });
    return found == all.end() ? nullptr : *found;
}

// `orien` is written only when a seat is found; otherwise it keeps the caller's value.
Ref<Article> find(int& orien) {
    for (const Ref<Article>& table : DiningTableMgr::data) {
        if (!takesCustomers(table)) continue;
        for (const auto& [seatOrien, seat] : table->data.dineTable->seats) {
            if (!isFree(*seat)) continue;
            orien = seatOrien;
            return table;
        }
    }
    return nullptr;
}

} // namespace DineTableFind

} // namespace GameSim
