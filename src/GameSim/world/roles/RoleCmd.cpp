/*
 * Builds longer walks out of single `RoleMove` orders by putting the next step in the completion
 * callback. Strolls repeat a walk and a pause through `stroll`, which differs between hall and
 * kitchen just in the function that picks the cell. Walks that leave the world end in
 * `removeFromWorld`, which parks the role in `RolePool`.
 */
#include "GameSim/world/roles/RoleCmd.h"

#include <algorithm>
#include <utility>

#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim::RoleCmd {

namespace {

constexpr float StrollPauseSeconds = 2;

using FindCell = Vertex* (*)();

// Calls itself with `count` - 1 after each pause. A count of 2 makes three walks, reports 2, 1 and
// 0 to `onCompleteStep`, and then runs `onComplete`. `find` is called anew for each walk, so the
// target is picked when that walk starts.
void stroll(Role& role, FindCell find, int count, Action onComplete, StepAction onCompleteStep) {
    const Ref<Role> walker = &role;
    RoleMove::exe(role, find(), [walker, find, count, onComplete, onCompleteStep] {
        if (onCompleteStep) onCompleteStep(count);
        // The pause hangs on the role's root, so killing that node's tweens, as parking does, also
        // ends the stroll.
        after(walker->presentation.root, StrollPauseSeconds, [walker, find, count, onComplete, onCompleteStep] {
            if (count != 0)
                stroll(*walker, find, count - 1, onComplete, onCompleteStep);
            else if (onComplete)
                onComplete();
        });
    });
}

} // namespace

void removeFromWorld(Role& role) {
    // Off the list first, so that a search through `all` no longer meets a role that is already
    // parked.
    std::erase(RoleMgr::ins().all, Ref<Role>(&role));
    OcclusionCtrl::remove(role.presentation.root);
    RolePool::ins().put(role);
}

void leaveWorld(Role& role) {
    const Ref<Role> leaver = &role;
    RoleMove::exe(role, Vec2(PointHelper::bornRnd(CfgBornPoint::ins().groups)), [leaver] { removeFromWorld(*leaver); });
}

void walkStreet(Role& role) {
    const auto [from, to] = PointHelper::bornRndPair(CfgBornPoint::ins().groups);
    role.presentation.root->setPosition(from);
    const Ref<Role> walker = &role;
    RoleMove::exe(role, Vec2(to), [walker] { removeFromWorld(*walker); });
}

void shopRndMove(Role& role, int count, Action onComplete, StepAction onCompleteStep) {
    stroll(role, PointHelper::hallRndEmpty, count, std::move(onComplete), std::move(onCompleteStep));
}

void kitchenRndMove(Role& role, int count, Action onComplete, StepAction onCompleteStep) {
    stroll(role, PointHelper::kitchenRndEmpty, count, std::move(onComplete), std::move(onCompleteStep));
}

void shopRndMoveLeave(Role& role, int count, StepAction onCompleteStep) {
    const Ref<Role> walker = &role;
    shopRndMove(
        role, count, [walker] { leaveWorld(*walker); }, std::move(onCompleteStep));
}

} // namespace GameSim::RoleCmd
