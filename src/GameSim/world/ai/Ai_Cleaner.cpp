/*
 * Sends a cleaner to the nearest litter and, when there is none, on a stroll that each tick may
 * interrupt for new litter or a rest. The shared litter list decides what is still to be swept:
 * several cleaners may head for one piece, and the first to arrive takes it off the list. The
 * others then find their target invalid, at a tick or on arrival, and decide again. The sweep
 * itself is ended by a timer, not by the tick.
 */
#include "GameSim/world/ai/Ai_Cleaner.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/ai/Rest.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim::Ai_Cleaner {

namespace {

constexpr float FaceLitterSeconds = 0.2f;
constexpr float FadeSeconds = 3;
constexpr float SweepSeconds = 2;
/// Stands beside the litter, not on it.
constexpr int StopShortTiles = 1;

State state(const Role& role) { return static_cast<State>(role.data.ai.state); }
void setState(Role& role, State state) { role.data.ai.state = static_cast<int>(state); }

// Membership in the list is the test, since a handle still held by a cleaner says nothing about
// whether the litter has been taken.
bool onFloor(const Ref<Rubbish>& rubbish) {
    return rubbish && std::ranges::find(RubbishMgr::data, rubbish) != RubbishMgr::data.end();
}

void dropTarget(Role& role) {
    role.data.cleaner->target = nullptr;
    decide(role);
}

} // namespace

void update(Role& role) {
    switch (state(role)) {
    case State::Init:
        decide(role);
        Rest::init(role);
        break;
    case State::NotBusy:
        if (Rest::check(role))
            setState(role, State::Rest);
        else
            decideWork(role);
        break;
    case State::Rest:
        if (Rest::isRestCompleted(role)) {
            Rest::completeRest(role);
            decide(role);
        }
        break;
    case State::Work:
        if (!isTargetValid(role)) dropTarget(role);
        break;
    case State::DoNothing: break;
    }
}

void decide(Role& role) {
    // Work is looked for first, so a cleaner coming from a sweep or a rest goes straight to the
    // next litter without waiting for a tick.
    if (decideWork(role)) return;
    RoleCmd::shopRndMove(role, RoleCmd::Endless);
    setState(role, State::NotBusy);
}

bool decideWork(Role& role) {
    const Ref<Rubbish> rubbish = findTarget(role);
    if (!rubbish) return false;
    setState(role, State::Work);
    role.data.cleaner->target = rubbish;
    const Ref<Role> cleaner = &role;
    RoleMove::exe(
        role, VertexFind::pos(rubbish->root->position()), [cleaner] { onCompleteMove(*cleaner); }, StopShortTiles);
    return true;
}

Ref<Rubbish> findTarget(const Role& role) {
    Ref<Rubbish> nearest;
    float best = 0;
    const Vec2 at(role.position());
    for (const Ref<Rubbish>& rubbish : RubbishMgr::data) {
        if (!rubbish) continue;
        const Vec2 d = Vec2(rubbish->root->position()) - at;
        // Squared distances order the same way as real ones: an offset of (3, 4) gives 25 and
        // beats (0, 6) with 36.
        const float distance2 = glm::dot(d, d);
        if (!nearest || distance2 < best) {
            nearest = rubbish;
            best = distance2;
        }
    }
    return nearest;
}

bool isTargetValid(const Role& role) { return onFloor(role.data.cleaner->target); }

void onCompleteMove(Role& role) {
    if (!isTargetValid(role)) {
        dropTarget(role);
        return;
    }
    // A handle of its own keeps hold of the litter once it is off the list, for the fade and for
    // the timer below.
    const Ref<Rubbish> rubbish = role.data.cleaner->target;
    RoleAnim::playRotation(role, Vec2(rubbish->root->position()) - Vec2(role.position()), FaceLitterSeconds);
    RoleAnim::playSweepFloor(role);
    RolePresentationCtrl::showBroom(role);
    // Leaving Work is what protects the sweep: in that state the next tick would find the litter
    // off the list and send the cleaner away.
    setState(role, State::DoNothing);
    if (rubbish->tip) rubbish->tip->root->destroy();
    // Cleared because the tip's node has just been destroyed.
    rubbish->tip = nullptr;
    fadeTo(rubbish->root, 0, FadeSeconds).target(rubbish->root);
    // Off the list at once, so that nobody else comes for it while it fades.
    std::erase(RubbishMgr::data, rubbish);
    const Ref<Role> cleaner = &role;
    after(role.presentation.root, SweepSeconds, [cleaner, rubbish] {
        RubbishHandler::exe(rubbish);
        RolePresentationCtrl::hideBroom(*cleaner);
        decide(*cleaner);
    });
}

bool moveTo(Role& role, Vec2 pos) {
    return StaffLines::employeeMoveTo(role, pos, state(role) == State::NotBusy, state(role) == State::Rest, decide);
}

} // namespace GameSim::Ai_Cleaner
