/*
 * Runs the waiting line as a list of places, each empty or held by a customer who has arrived.
 * `Inqueue` walks a customer to the first free place and `arrive` settles who gets it; then, and
 * once a second, `dequeue` tries to seat the front-most customer, after which `forward` closes the
 * gaps. The flag `userData.queue` marks customers still walking to the line, and
 * `changeOtherRoles` uses it to aim them again when the free places change.
 */
#include "GameSim/world/roles/RoleQueue.h"

#include <array>
#include <utility>

#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

namespace {

constexpr const char* PlacesPath = "Canvas/World/Cfg/Queue";
constexpr float FaceAheadSeconds = 0.2f;
constexpr float MoveUpSpacingSeconds = 0.2f;
constexpr float TurnedAwaySpeechSeconds = 2;
constexpr std::array TurnedAwayLines = {"RoleSpeak#RoleQueueLeave_001", "RoleSpeak#RoleQueueLeave_002",
                                        "RoleSpeak#RoleQueueLeave_003"};

using State = RoleQueueDataItem::State;

bool isLast(const RoleQueueDataItem& item) {
    const auto& items = RoleQueueData::items();
    // Compares addresses, so `item` must be the element itself and not a copy.
    return !items.empty() && &item == &items.back();
}

/// Arriving at place `idx` of the line as it was when the walk began.
void arrive(const Ref<Role>& customer, size_t idx) {
    auto& items = RoleQueueData::items();
    if (idx >= items.size()) return;
    RoleQueueDataItem& item = items[idx];
    // The last place is handled before its state is looked at and is never filled: in a line of
    // five places at most four customers stand.
    if (isLast(item)) {
        customer->data.userData.queue = false;
        const char* line = TurnedAwayLines[static_cast<size_t>(Random::global().range(0, std::ssize(TurnedAwayLines)))];
        RoleSpeak::exe(*customer, Ox::StringTable::get(line), TurnedAwaySpeechSeconds);
        RoleCmd::leaveWorld(*customer);
        return;
    }
    // Somebody else got here first. The newcomer keeps the flag, so the next `changeOtherRoles`
    // sends him on to another place.
    if (item.state == State::Reached) return;
    customer->data.dine->state = ComDine::State::Queue;
    customer->data.userData.queue = false;
    // The place has to be complete before `dequeue`, which may seat this very customer at once.
    // When no seat is free `dequeue` changes nothing, and the call after it redirects those who
    // were heading for this place.
    item.role = customer;
    item.state = State::Reached;
    RoleCmd_Queue::roleOrien(item);
    RoleQueueOpt::dequeue();
    RoleCmd_Queue::changeOtherRoles();
}

} // namespace

namespace RoleQueueData {

std::vector<RoleQueueDataItem>& items() {
    static std::vector<RoleQueueDataItem> line;
    return line;
}

} // namespace RoleQueueData

namespace RoleQueueInit {

void exe() {
    auto& items = RoleQueueData::items();
    items.clear();
    for (const NodeRef& place : Scenes::find(PlacesPath)->children())
        items.push_back({.vert = VertexFind::pos(place->position())});
    RoleQueueOpt::seq() = {};
    RoleQueueOpt::startAutoDequeue();
}

} // namespace RoleQueueInit

namespace RoleCmd_Queue {

void Inqueue(Role& role) {
    auto& items = RoleQueueData::items();
    // Several customers may get the same index, as a place counts as taken only on arrival. With
    // places 0 to 2 of four held the index is 3, where `arrive` turns the customer away.
    size_t idx = 0;
    while (idx < items.size() && !items[idx].isFree()) ++idx;
    if (idx == items.size()) {
        role.data.userData.queue = false;
        RoleCmd::leaveWorld(role);
        return;
    }
    role.data.userData.queue = true;
    role.data.dine->state = ComDine::State::MoveToQueue;
    const Ref<Role> customer = &role;
    RoleMove::exe(role, items[idx].vert, [customer, idx] { arrive(customer, idx); });
}

void roleOrien(const RoleQueueDataItem& item) {
    const auto& items = RoleQueueData::items();
    const auto idx = &item - items.data();
    if (idx <= 0 || !item.role) return;
    const Vec3 ahead = items[static_cast<size_t>(idx - 1)].vert->pos - item.vert->pos;
    RoleAnim::playRotation(*item.role, Vec2(ahead), FaceAheadSeconds);
}

void changeOtherRoles() {
    // A re-sent walk may end at once and change the list: walk a copy.
    const std::vector<Ref<Role>> everybody = RoleMgr::ins().all;
    for (const Ref<Role>& role : everybody)
        if (role && role->data.userData.queue) Inqueue(*role);
}

} // namespace RoleCmd_Queue

namespace RoleQueueOpt {

Sequence& seq() {
    static Sequence latest;
    return latest;
}

void startAutoDequeue() { every({}, DequeueSeconds, dequeue); }

void dequeue() {
    RoleQueueDataItem* front = findDequeued();
    if (!front) return;
    const Ref<DiningTableSeat> seat = DineTableFind::findRnd();
    if (!seat) return;
    Role& customer = *front->role;
    RoleAnim::reset(customer);
    RoleCmd_Dine::setRoleTarget(customer, *seat);
    RoleCmd_Dine::flowMove(customer);
    // Emptied before `forward`, which looks for gaps by state; `customer` was taken from the place
    // beforehand.
    front->role = nullptr;
    front->state = State::None;
    forward();
    RoleCmd_Queue::changeOtherRoles();
}

RoleQueueDataItem* findDequeued() {
    for (RoleQueueDataItem& item : RoleQueueData::items())
        if (item.state == State::Reached) return &item;
    return nullptr;
}

RoleQueueDataItem* findFree(std::vector<RoleQueueDataItem>& items, int idx) {
    RoleQueueDataItem* found = nullptr;
    // Goes on past the first free place to the front of the run: with place 0 held, 1 and 2 free
    // and `idx` 3, it finds 1.
    for (int ahead = idx - 1; ahead >= 0 && items[static_cast<size_t>(ahead)].state != State::Reached; --ahead)
        found = &items[static_cast<size_t>(ahead)];
    return found;
}

void forward() {
    auto& items = RoleQueueData::items();
    // Front to back, so each customer can use the gap left by the one before: with 0 free, A at 1
    // and B at 2, A goes to 0 and then B to 1. The records change at once; the walks below follow.
    for (size_t idx = 1; idx < items.size(); ++idx) {
        RoleQueueDataItem& item = items[idx];
        if (item.state != State::Reached) continue;
        if (RoleQueueDataItem* free = findFree(items, static_cast<int>(idx))) {
            free->role = std::exchange(item.role, nullptr);
            free->state = State::Reached;
            item.state = State::None;
        }
    }

    Sequence moveUp = sequence();
    for (size_t idx = 0; idx < items.size(); ++idx) {
        const Ref<Role> customer = items[idx].role;
        if (!customer) continue;
        // By the time its turn comes the customer may have been seated or sent away: only one who still holds the
        // place walks to it.
        const auto holds = [customer, idx] {
            const auto& line = RoleQueueData::items();
            return customer && idx < line.size() && line[idx].role == customer;
        };
        // Starts are 0.2 seconds apart, so the third customer in line sets off after 0.4 seconds.
        // An earlier move-up is not killed here, which is why `holds` is checked at the start of a
        // walk and again on arrival.
        moveUp = moveUp
                     .call([customer, idx, holds] {
                         if (!holds()) return;
                         RoleMove::exe(*customer, RoleQueueData::items()[idx].vert, [idx, holds] {
                             if (holds()) RoleCmd_Queue::roleOrien(RoleQueueData::items()[idx]);
                         });
                     })
                     .wait(MoveUpSpacingSeconds);
    }
    seq() = moveUp;
}

} // namespace RoleQueueOpt

} // namespace GameSim
