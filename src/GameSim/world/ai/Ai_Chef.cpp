/*
 * Moves a chef between strolling, resting and standing at a cooking device, one step per tick. A
 * device is claimed simply by being stored in the chef's own data, and the other chefs find the
 * claim by scanning the role list. The claim is held from the start of the walk until the device
 * stops working, when release clears it and the stroll begins again.
 */
#include "GameSim/world/ai/Ai_Chef.h"

#include <algorithm>

#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/world/ai/Rest.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim::Ai_Chef {

namespace {

constexpr float FaceDeviceSeconds = 0.2f;

State state(const Role& chef) { return static_cast<State>(chef.data.ai.state); }
void setState(Role& chef, State state) { chef.data.ai.state = static_cast<int>(state); }

// A device without a cooking part counts as not working, so callers may pass any article, or null.
bool working(const Ref<Article>& device) {
    return device && device->data.makeFood && device->data.makeFood->state == ComMakeFood::State::Working;
}

bool claimed(const Ref<Article>& device) {
    return std::ranges::any_of(RoleMgr::ins().all, [&](const Ref<Role>& role) {
        return role && role->data.chef && role->data.chef->articleMakeFood == device;
    });
}

void release(Role& chef) {
    chef.data.chef->articleMakeFood = nullptr;
    decide(chef);
}

} // namespace

void update(Role& chef) {
    switch (state(chef)) {
    case State::Init:
        decide(chef);
        Rest::init(chef);
        break;
    // Rest is checked before work, so a chef due for a rest takes it even while a device is
    // waiting.
    case State::NotBusy:
        if (Rest::check(chef))
            setState(chef, State::Rest);
        else
            decideWork(chef);
        break;
    case State::Rest:
        if (Rest::isRestCompleted(chef)) {
            Rest::completeRest(chef);
            decide(chef);
        }
        break;
    case State::speedUp:
        // Covers the walk as well as the cooking: a device that stops in either phase is given up
        // at the next tick.
        if (!isTargetValid(chef)) release(chef);
        break;
    }
}

void decide(Role& chef) {
    RoleCmd::kitchenRndMove(chef, RoleCmd::Endless);
    setState(chef, State::NotBusy);
}

bool decideWork(Role& chef) {
    const auto free = std::ranges::find_if(
        MakeFoodArticleMgr::data, [](const Ref<Article>& device) { return working(device) && !claimed(device); });
    if (free == MakeFoodArticleMgr::data.end()) return false;
    const Ref<Article> device = *free;
    setState(chef, State::speedUp);
    // Stored before the walk starts, since the arrival callback reads it and another chef deciding
    // in the same tick must already see the claim.
    chef.data.chef->articleMakeFood = device;
    const Ref<Role> cook = &chef;
    RoleMove::exe(chef, standCell(*device), [cook] { onCompleteMove(*cook); });
    return true;
}

Ref<Vertex> standCell(const Article& device) {
    if (!device.data.occupiedTile) return nullptr;
    // A device whose origin is (4, 7) is worked from (4, 6).
    return VertexFind::coord(device.data.occupiedTile->coordOrig + Vec2i(0, -1));
}

bool isTargetValid(const Role& chef) { return working(chef.data.chef->articleMakeFood); }

void onCompleteMove(Role& chef) {
    // The device may have finished since the last tick, so it is tested again before its countdown
    // is touched.
    if (!isTargetValid(chef)) {
        release(chef);
        return;
    }
    RoleAnim::playRotation(chef, Orien::UpLeft, FaceDeviceSeconds);
    RoleAnim::playCook(chef);
    // Applied on arrival only, so a chef still on the way does not change the cooking speed yet.
    chef.data.chef->articleMakeFood->data.makeFood->countdown.timeScale(chef.data.chef->timeScale);
}

bool moveTo(Role& role, Vec2 pos) {
    return StaffLines::employeeMoveTo(role, pos, state(role) == State::NotBusy, state(role) == State::Rest, decide);
}

} // namespace GameSim::Ai_Chef
