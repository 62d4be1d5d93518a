/*
 * Finds, claims and carries out the waiter's four jobs. An exe writes the claim into ComWaiter,
 * sets the state and starts a walk, whose end calls onCompleteMove; that tests the target again,
 * since it may have gone during the walk, and does the work in DoNothing. Taking food leads
 * straight into bringing it, with the dish handed on in ComWaiter's food field. The other jobs end
 * by clearing the claim and calling Ai_Waiter::decide after a short pause.
 */
#include "GameSim/world/ai/WaiterJobs.h"

#include <algorithm>
#include <array>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/ServerData.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim {

namespace {

using State = Ai_Waiter::State;

constexpr float FaceTableSeconds = 0.2f;
constexpr float FaceCounterSeconds = 0.3f;
constexpr float LineSeconds = 1;
constexpr float OrderPauseSeconds = 1;
constexpr float ServePauseSeconds = 0.5f;
constexpr float PayPauseSeconds = 1;

// Tests for waiter data first, because the state number of another kind of role would mean
// something else under this enum.
bool inState(const Role& role, State state) { return role.data.waiter && Ai_Waiter::state(role) == state; }

/// Calls `visit` with every seat of every table, tables in placement order and seats in their own order.
template <class Visit>
void forEachSeat(Visit visit) {
    for (const Ref<Article>& table : ArticleMgr::data)
        if (table && table->data.dineTable)
            for (const auto& [orien, seat] : table->data.dineTable->seats) visit(*seat);
}

bool seatedIn(const DiningTableSeat& seat, ComDine::State state) { return seat.role && seat.role->isDining(state); }

// Squared and without z, which is enough for comparing: an offset of (3, 4) gives 25.
float planarDistance2(const NodeRef& a, const NodeRef& b) {
    const Vec2 d = Vec2(a->worldPosition()) - Vec2(b->worldPosition());
    return glm::dot(d, d);
}

// The claim is kept through the pause and dropped just before the next search, so that decide
// starts with a clean field.
void decideLater(Role& waiter, float seconds, void (*clearTarget)(Role&)) {
    const Ref<Role> walker = &waiter;
    after(waiter.presentation.root, seconds, [walker, clearTarget] {
        clearTarget(*walker);
        Ai_Waiter::decide(*walker);
    });
}

/// The dish in hand goes nowhere: it fades from the hand and the waiter looks for other work.
void dropFood(Role& waiter) {
    ComWaiter& job = *waiter.data.waiter;
    // The exchange empties the hand first, so that no later step finds a dish that has been
    // cleared away.
    if (const Ref<Food> food = std::exchange(job.food, nullptr)) food->clearAway();
    RolePresentationCtrl::hidePlate(waiter);
    // Must come before decide: testTarget counts a leftover target in any state and would keep
    // every waiter from that diner.
    BringFood::clearTarget(waiter);
    Ai_Waiter::decide(waiter);
}

} // namespace

namespace ServeCall {

std::vector<DiningTableSeat*>& list() {
    static std::vector<DiningTableSeat*> candidates;
    return candidates;
}

// Works in three passes: gather the seats claimed by waiters in HandleCall, list the calling seats
// that are not among them, then take the nearest. A callTarget held in another state does not
// count as a claim. Returns null when no seat is left.
Ref<DiningTableSeat> findTarget(const Role& waiter) {
    std::vector<const DiningTableSeat*> claimed;
    for (const Ref<Role>& role : RoleMgr::ins().all)
        if (role && inState(*role, State::HandleCall) && role->data.waiter->callTarget)
            claimed.push_back(role->data.waiter->callTarget.ptr());
    std::vector<DiningTableSeat*>& candidates = list();
    candidates.clear();
    forEachSeat([&](DiningTableSeat& seat) {
        if (seatedIn(seat, ComDine::State::Call) && std::ranges::find(claimed, &seat) == claimed.end())
            candidates.push_back(&seat);
    });
    DiningTableSeat* nearest = nullptr;
    float best = 0;
    for (DiningTableSeat* seat : candidates) {
        const float d = planarDistance2(seat->role->presentation.root, waiter.presentation.root);
        // Strictly less, so of two customers at a squared distance of 25 the one listed first
        // stays.
        if (!nearest || d < best) {
            nearest = seat;
            best = d;
        }
    }
    return nearest;
}

void exe(Role& waiter, DiningTableSeat& seat) {
    waiter.data.waiter->callTarget = &seat;
    // Claim and state are set before the walk, which can complete at once; set afterwards,
    // HandleCall would overwrite the state that onCompleteMove leaves behind.
    Ai_Waiter::setState(waiter, State::HandleCall);
    const Ref<Role> walker = &waiter;
    RoleMove::exe(waiter, getVert(seat), [walker] { onCompleteMove(*walker); });
}

void onCompleteMove(Role& waiter) {
    const Ref<DiningTableSeat> seat = waiter.data.waiter->callTarget;
    if (!isTargetValid(seat)) {
        clearTarget(waiter);
        Ai_Waiter::decide(waiter);
        return;
    }
    RoleAnim::playRotation(waiter, getOrien(*seat), FaceTableSeconds);
    // From here update no longer watches the claim, so whatever handleCall does to the customer
    // cannot make the waiter drop the job halfway.
    Ai_Waiter::setState(waiter, State::DoNothing);
    StaffLines::say(waiter, "RoleSpeak#WaiterWoking_HandleCall_001", LineSeconds);
    MakeFood::exe(seat->role->data.dine->foodId);
    RoleCmd_Dine::handleCall(*seat->role);
    decideLater(waiter, OrderPauseSeconds, clearTarget);
}

bool isTargetValid(const Ref<DiningTableSeat>& seat) { return seat && seatedIn(*seat, ComDine::State::Call); }

void clearTarget(Role& waiter) { waiter.data.waiter->callTarget = nullptr; }

// Takes the cell under the table's root and adds the offset that ServerData holds for the seat's
// side: a table at (8, 5) with an offset of (0, -1) is served from (8, 4). Null when the seat has
// no table, its side has no entry, or the table stands off the map. Bringing food and collecting
// payments use the same cell.
Ref<Vertex> getVert(const DiningTableSeat& seat) {
    const auto stand = ServerData::data().find(seat.orien);
    if (!seat.table || stand == ServerData::data().end()) return nullptr;
    const Vertex* under = VertexFind::pos(seat.table->presentation.root->position());
    if (!under) return nullptr;
    return VertexFind::coord(under->coord + stand->second.coordOffset);
}

int getOrien(const DiningTableSeat& seat) {
    const auto stand = ServerData::data().find(seat.orien);
    return stand == ServerData::data().end() ? Orien::None : stand->second.orien;
}

} // namespace ServeCall

namespace TakeFood {

namespace {

/// From the counter's first cell, by the counter's orientation and the slot.
Vec2i standOffset(int orientation, int idx) {
    // With its first cell at (5, 5), a counter facing DownLeft has slot 1 served from (4, 6), and
    // one facing DownRight has slot 0 served from (6, 4). A slot out of range or another facing
    // gives a zero offset, which is the first cell itself.
    constexpr std::array<Vec2i, ComFoodWorktop::SlotCount> FacingDownLeft = {Vec2i(-1, 0), Vec2i(-1, 1)};
    constexpr std::array<Vec2i, ComFoodWorktop::SlotCount> FacingDownRight = {Vec2i(1, -1), Vec2i(0, -1)};
    if (idx < 0 || idx >= ComFoodWorktop::SlotCount) return Vec2i(0);
    const auto slot = static_cast<size_t>(idx);
    if (orientation == Orien::DownLeft) return FacingDownLeft[slot];
    if (orientation == Orien::DownRight) return FacingDownRight[slot];
    return Vec2i(0);
}

/// A slot has a bubble to hide only once its counter has shown one over it.
void hidePickUpBubble(Article& counter, int idx) {
    if (counter.data.userData.contains(std::string(ArticleUserData::FoodTakeUi) + std::to_string(idx)))
        FoodTakeUiCtrl::hide(counter, idx);
}

} // namespace

// Goes through counters and slots in order, and leaves idx at -1 when it returns null.
Ref<Article> findTarget(int& idx) {
    for (const Ref<Article>& counter : FoodWorktopMgr::data) {
        if (!counter || !counter->data.foodWorktop) continue;
        for (int slot = 0; slot < ComFoodWorktop::SlotCount; ++slot) {
            if (!counter->data.foodWorktop->food[static_cast<size_t>(slot)]) continue;
            // Counter and slot must both match, so two waiters may head for the same counter to
            // fetch different dishes.
            const bool claimed = std::ranges::any_of(RoleMgr::ins().all, [&](const Ref<Role>& role) {
                return role && inState(*role, State::HandleTakeFood) && role->data.waiter->foodWorktop == counter &&
                       role->data.waiter->foodWorktopIdx == slot;
            });
            if (claimed) continue;
            idx = slot;
            return counter;
        }
    }
    idx = -1;
    return nullptr;
}

void exe(Role& waiter, const Ref<Article>& counter, int idx) {
    ComWaiter& job = *waiter.data.waiter;
    job.foodWorktop = counter;
    job.foodWorktopIdx = idx;
    // Before the walk, which completes at once when there is nowhere to go.
    Ai_Waiter::setState(waiter, State::HandleTakeFood);
    const Ref<Role> walker = &waiter;
    RoleMove::exe(waiter, getVert(*counter, idx), [walker] { onCompleteMove(*walker); });
}

void onCompleteMove(Role& waiter) {
    if (!isTargetValid(waiter)) {
        clearTarget(waiter);
        Ai_Waiter::decide(waiter);
        return;
    }
    Ai_Waiter::setState(waiter, State::DoNothing);
    const Ref<Article> counter = waiter.data.waiter->foodWorktop;
    hidePickUpBubble(*counter, waiter.data.waiter->foodWorktopIdx);
    RoleAnim::playRotation(waiter, getOrien(*counter), FaceCounterSeconds);
    const Ref<Role> walker = &waiter;
    sequence(waiter.presentation.root).call([walker] {
        ComWaiter& job = *walker->data.waiter;
        // The dish is fetched only now; during the walk nothing but the claim kept other waiters
        // off it.
        const Ref<Food> food = FoodWorktopHelper::get2(job.foodWorktop, job.foodWorktopIdx);
        // The player may have taken it in the frame between.
        if (!food) {
            clearTarget(*walker);
            Ai_Waiter::decide(*walker);
            return;
        }
        food->presentation.root->setActive(false);
        food->presentation.root->setParent(walker->presentation.root, Keep::Local);
        // Set before BringFood::exe, which looks for a diner by this dish's id and gives up when
        // the hand is empty.
        job.food = food;
        clearTarget(*walker);
        BringFood::exe(*walker);
    });
}

// A cleared claim fails on the null counter, and a slot out of range is turned away before it is
// used as an index. Any dish in the slot will do, even one put there after the waiter set off.
bool isTargetValid(const Role& waiter) {
    const ComWaiter& job = *waiter.data.waiter;
    if (!job.foodWorktop || !job.foodWorktop->data.foodWorktop) return false;
    if (job.foodWorktopIdx < 0 || job.foodWorktopIdx >= ComFoodWorktop::SlotCount) return false;
    return static_cast<bool>(job.foodWorktop->data.foodWorktop->food[static_cast<size_t>(job.foodWorktopIdx)]);
}

void clearTarget(Role& waiter) {
    waiter.data.waiter->foodWorktop = nullptr;
    waiter.data.waiter->foodWorktopIdx = -1;
}

Ref<Vertex> getVert(const Article& counter, int idx) {
    if (!counter.data.occupiedTile) return nullptr;
    return VertexFind::coord(counter.data.occupiedTile->coordOrig + standOffset(counter.presentation.orientation, idx));
}

// The waiter looks back at the counter, opposite to the way the counter faces: one facing DownLeft
// is worked facing UpRight.
int getOrien(const Article& counter) {
    if (counter.presentation.orientation == Orien::DownLeft) return Orien::UpRight;
    if (counter.presentation.orientation == Orien::DownRight) return Orien::UpLeft;
    return Orien::None;
}

} // namespace TakeFood

namespace BringFood {

// Unlike the search for calls, this counts a target in any state. That covers the pause after the
// dish is put down, when the waiter is already in DoNothing but flowEat has not yet run for the
// diner.
bool testTarget(const Ref<Role>& diner, const std::string& foodId) {
    if (!diner || !diner->isDining(ComDine::State::Wait) || diner->data.dine->foodId != foodId) return false;
    return std::ranges::none_of(RoleMgr::ins().all, [&](const Ref<Role>& role) {
        if (!role || !role->data.waiter) return false;
        const Ref<DiningTableSeat>& target = role->data.waiter->bringFoodTarget;
        return target && target->role == diner;
    });
}

Ref<DiningTableSeat> findTarget(const std::string& foodId) {
    DiningTableSeat* found = nullptr;
    forEachSeat([&](DiningTableSeat& seat) {
        if (!found && testTarget(seat.role, foodId)) found = &seat;
    });
    return found;
}

void exe(Role& waiter) {
    ComWaiter& job = *waiter.data.waiter;
    // An empty hand counts as having no target, so both cases end in dropFood.
    job.bringFoodTarget = job.food ? findTarget(job.food->id) : nullptr;
    if (!job.bringFoodTarget) {
        dropFood(waiter);
        return;
    }
    Ai_Waiter::setState(waiter, State::HandleBringFood);
    const Ref<Role> walker = &waiter;
    RoleMove::exe(waiter, ServeCall::getVert(*job.bringFoodTarget), [walker] { onCompleteMove(*walker); });
    RoleAnim::playWalkBringFood(waiter);
}

void onCompleteMove(Role& waiter) {
    // If the diner stopped waiting during the walk, the dish is dropped, not offered to another
    // diner with the same order.
    if (!isTargetValid(waiter)) {
        dropFood(waiter);
        return;
    }
    ComWaiter& job = *waiter.data.waiter;
    const Ref<DiningTableSeat> seat = job.bringFoodTarget;
    Ai_Waiter::setState(waiter, State::DoNothing);
    RoleAnim::playPutFood(waiter);
    StaffLines::say(waiter, "RoleSpeak#WaiterWoking_002", LineSeconds);
    const Ref<Role> diner = seat->role;
    // The exchange empties the hand as the dish passes to the diner; if the field kept it, a later
    // dropFood would clear away the dish being eaten.
    DineFoodOnTable::show(*diner, std::exchange(job.food, nullptr));
    RoleAnim::playRotation(waiter, ServeCall::getOrien(*seat), FaceTableSeconds);
    const Ref<Role> walker = &waiter;
    // Captures the diner who got the dish and not the seat, whose role could be another by the
    // time the pause ends.
    after(waiter.presentation.root, ServePauseSeconds, [walker, diner] {
        if (diner) RoleCmd_Dine::flowEat(*diner);
        clearTarget(*walker);
        Ai_Waiter::decide(*walker);
    });
}

bool isTargetValid(const Role& waiter) {
    const Ref<DiningTableSeat>& seat = waiter.data.waiter->bringFoodTarget;
    return seat && seatedIn(*seat, ComDine::State::Wait);
}

void clearTarget(Role& waiter) { waiter.data.waiter->bringFoodTarget = nullptr; }

} // namespace BringFood

namespace PayCall {

// Takes the first in table order and ignores distance. A payCallTarget counts in any state, the
// asking waiter's own included, so the claim holds through the pause after payment and must be
// cleared before decide.
Ref<DiningTableSeat> findTarget(const Role&) {
    DiningTableSeat* found = nullptr;
    forEachSeat([&](DiningTableSeat& seat) {
        if (found || !seatedIn(seat, ComDine::State::PayCall)) return;
        const bool claimed = std::ranges::any_of(RoleMgr::ins().all, [&](const Ref<Role>& role) {
            return role && role->data.waiter && role->data.waiter->payCallTarget.ptr() == &seat;
        });
        if (!claimed) found = &seat;
    });
    return found;
}

void exe(Role& waiter, DiningTableSeat& seat) {
    waiter.data.waiter->payCallTarget = &seat;
    Ai_Waiter::setState(waiter, State::HandlePayCall);
    const Ref<Role> walker = &waiter;
    RoleMove::exe(waiter, ServeCall::getVert(seat), [walker] { onCompleteMove(*walker); });
}

void onCompleteMove(Role& waiter) {
    if (!isTargetValid(waiter)) {
        clearTarget(waiter);
        Ai_Waiter::decide(waiter);
        return;
    }
    const Ref<DiningTableSeat> seat = waiter.data.waiter->payCallTarget;
    // Set before flowPay, so that update does not take the customer's next state for a lost job.
    Ai_Waiter::setState(waiter, State::DoNothing);
    StaffLines::say(waiter, "RoleSpeak#WaiterWoking_003", LineSeconds);
    RoleAnim::playRotation(waiter, ServeCall::getOrien(*seat), FaceTableSeconds);
    RoleCmd_Dine::flowPay(*seat->role);
    decideLater(waiter, PayPauseSeconds, clearTarget);
}

bool isTargetValid(const Role& waiter) {
    const Ref<DiningTableSeat>& seat = waiter.data.waiter->payCallTarget;
    return seat && seatedIn(*seat, ComDine::State::PayCall);
}

void clearTarget(Role& waiter) { waiter.data.waiter->payCallTarget = nullptr; }

} // namespace PayCall

} // namespace GameSim
