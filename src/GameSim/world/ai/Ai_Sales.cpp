/*
 * Sends a salesperson from spot to spot to perform and win over passers-by, for as long as the
 * attraction power shared by all of them lasts. decideWork is the hub: with power it starts a walk
 * whose arrival callback opens the performance, without it the grumbling begins. From there the
 * tick takes over, either working the spot or waiting for power to return, and both lead back to
 * decideWork. Speech loops run on the role's view root beside the tick, so they have to be killed
 * there when the mood changes.
 */
#include "GameSim/world/ai/Ai_Sales.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "Engine/anim/Animator.h"
#include "Engine/core/Random.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerAttractCtrlProgress.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/world/ai/Rest.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim::Ai_Sales {

namespace {

constexpr float SpotSeconds = 5;
/// World units, on the ground's plane.
constexpr float ReachUnits = 300;
constexpr float TurnSeconds = 0.2f;
constexpr float PitchSeconds = 2;
constexpr float PitchEverySeconds = 3;
constexpr float GrumbleSeconds = 4;
constexpr float GrumblePauseSeconds = 5;
constexpr float RelievedSeconds = 3;
constexpr float AnswerSeconds = 1;
constexpr float OrderLingerSeconds = 3;

constexpr std::array<const char*, 3> Acts = {"Act1", "Act2", "Act3"};
constexpr std::array<int, 5> PerformFacings = {Orien::DownRight, Orien::Down, Orien::DownLeft, Orien::Left,
                                               Orien::UpLeft};
constexpr std::array<std::string_view, 10> Pitches = {
    "RoleSpeak#Salesperson_001", "RoleSpeak#Salesperson_002", "RoleSpeak#Salesperson_003", "RoleSpeak#Salesperson_004",
    "RoleSpeak#Salesperson_005", "RoleSpeak#Salesperson_006", "RoleSpeak#Salesperson_007", "RoleSpeak#Salesperson_008",
    "RoleSpeak#Salesperson_009", "RoleSpeak#Salesperson_010"};
constexpr std::array<std::string_view, 2> Grumbles = {"RoleSpeak#Salesperson_PowerNotEnough001",
                                                      "RoleSpeak#Salesperson_PowerNotEnough002"};
constexpr std::array<std::string_view, 4> Relieved = {
    "RoleSpeak#Salesperson_PowerEnough001", "RoleSpeak#Salesperson_PowerEnough002",
    "RoleSpeak#Salesperson_PowerEnough003", "RoleSpeak#Salesperson_PowerEnough004"};
constexpr std::array<std::string_view, 3> OrderLines = {"RoleSpeak#BossMoveTo_001", "RoleSpeak#BossMoveTo_002",
                                                        "RoleSpeak#BossMoveTo_003"};

State state(const Role& role) { return static_cast<State>(role.data.ai.state); }
void setState(Role& role, State state) { role.data.ai.state = static_cast<int>(state); }

bool hasPower() { return CustomerAttract::power.current > 0; }

// Needs a list that is not empty; the draw covers 0 to size - 1, so ten pitches give indices 0 to
// 9.
template <class List>
auto pickOne(const List& list) {
    return list[static_cast<size_t>(Random::global().range(0, static_cast<int>(list.size())))];
}

/// Salespeople not listed perform without one.
NodeRef createEffect(const Role& role) {
    static const std::unordered_map<std::string, std::string> EffectById = {
        {"Sales_Female_001", "CustomerAttract002"},
        {"Sales_Female_002", "CustomerAttract001"},
    };
    // Either lookup may fail, for an unlisted salesperson or a missing template, and both give
    // null, which the caller takes as performing without an effect.
    const auto name = EffectById.find(role.data.id);
    if (name == EffectById.end()) return nullptr;
    const TemplatesByName& effects = PrefabRole::ins().effect;
    const auto found = effects.find(name->second);
    if (found == effects.end() || !found->second) return nullptr;
    // A copy is attached, so the shared template stays as it is for the next salesperson.
    NodeRef effect = found->second->copy();
    effect->setParent(role.presentation.root, Keep::Local);
    effect->setPosition(Vec3(0));
    return effect;
}

// Height is left out and the result stays squared, so it must be compared with a squared reach.
float planarDistance2(const Role& a, const Role& b) {
    const Vec2 d = Vec2(a.position()) - Vec2(b.position());
    return glm::dot(d, d);
}

} // namespace

void update(Role& role) {
    switch (state(role)) {
    case State::Init:
        decideWork(role);
        Rest::init(role);
        break;
    case State::Work: work(role); break;
    case State::PowerNotEnough: powerNotEnough(role); break;
    case State::Rest:
        if (Rest::isRestCompleted(role)) {
            Rest::completeRest(role);
            decideWork(role);
        }
        break;
    // These states wait for something other than the tick; a walk to a spot, for one, is ended by
    // its arrival callback.
    case State::DoNothing:
    case State::NotBusy:
    case State::WorkWalk: break;
    }
}

void decide(Role& role) { decideWork(role); }

bool decideWork(Role& role) {
    // Tested before each walk only. Power that runs out on the way is noticed by the first working
    // tick at the spot.
    if (!hasPower()) {
        powerNotEnoughEnter(role);
        return true;
    }
    setState(role, State::WorkWalk);
    const Ref<Role> seller = &role;
    RoleMove::exe(role, PointHelper::salesRndEmpty(), [seller] { workEnter(*seller); });
    return true;
}

void workEnter(Role& role) {
    setState(role, State::Work);
    // Starts the clock that work compares with SpotSeconds.
    role.data.sales->workTime = DateTime::now();
    const char* act = pickOne(Acts);
    if (role.presentation.animator) role.presentation.animator->setTrigger(act);
    RoleAnim::playRotation(role, pickOne(PerformFacings), TurnSeconds);
    workSpeak(role);
    // Held by reference, so the effect made at the first spot is stored in the role and merely
    // switched on again at later ones. If none could be made, the next spot tries again.
    NodeRef& effect = role.data.userData.effect;
    if (!effect) effect = createEffect(role);
    if (effect) effect->setActive(true);
}

// Speaks at once, then every 3 seconds; a pitch lasts 2, which leaves a second of silence. The
// loop has no end of its own.
void workSpeak(Role& role) {
    const Ref<Role> seller = &role;
    sequence(role.presentation.root)
        .call([seller] { StaffLines::sayOneOf(*seller, Pitches, PitchSeconds); })
        .wait(PitchEverySeconds)
        .loop();
}

void work(Role& role) {
    // Power is shared, so it may have gone since the last tick through another salesperson's work.
    if (!hasPower()) {
        workLeave(role);
        powerNotEnoughEnter(role);
        return;
    }
    ComSales& sales = *role.data.sales;
    // Checked once a tick, so the move comes at the first tick after the 5 seconds are over, not
    // exactly then.
    if (DateTime::now() - sales.workTime > SpotSeconds) {
        workLeave(role);
        setState(role, State::NotBusy);
        RoleSpeak::hide(role);
        decideWork(role);
    }
    // Spaces out the attempts. With a maximum of 4, the counter goes 3, 2, 1, 0 and the fourth
    // call tries a customer, which is every 2 seconds at two ticks a second.
    if (--sales.interval.current > 0) return;
    sales.interval.current = sales.interval.max;
    // Persuading sends a passer-by to the queue, which may reorder the world's list.
    const std::vector<Ref<Role>> all = RoleMgr::ins().all;
    // Distance is tested first because testCustomer changes the customer's counter. An offset of
    // (180, 240) gives 90000, exactly the squared reach, and still counts. The first success ends
    // the search, so one attempt affects at most one passer-by.
    for (const Ref<Role>& other : all)
        if (other && planarDistance2(*other, role) <= ReachUnits * ReachUnits && testCustomer(*other)) break;
}

void workLeave(Role& role) {
    if (role.data.userData.effect) role.data.userData.effect->setActive(false);
}

// Returns true when the customer was moved on, whether by one step or all the way, and false with
// nothing changed for one who is already dining, cannot be attracted, has a full counter or is not
// unlocked.
bool testCustomer(Role& role) {
    if (!role.isDining(ComDine::State::None)) return false;
    std::optional<ComAttracted>& attracted = role.data.attracted;
    if (!attracted || !attracted->enabled || attracted->counter.current >= attracted->counter.max) return false;
    if (!CustomerUnlock::isUnlocked(role.data.id)) return false;
    // With a maximum of 3, the first two successes show progress and the third brings the customer
    // in. The counter then stays full, so the test above turns down further attempts.
    if (++attracted->counter.current < attracted->counter.max) {
        CustomerAttractCtrlProgress::show(role);
        return true;
    }
    CustomerAttractCtrlProgress::hide(role);
    CustomerAttract::come(role);
    return true;
}

void powerNotEnoughEnter(Role& role) {
    setState(role, State::PowerNotEnough);
    RoleAnim::playRotation(role, Orien::Down, TurnSeconds);
    RoleAnim::playIdle(role);
    // The pitch loop of workSpeak may still be running on this root and would mix with the
    // grumbles started next.
    killTweens(role.presentation.root);
    const Ref<Role> seller = &role;
    sequence(role.presentation.root)
        .call([seller] { StaffLines::sayOneOf(*seller, Grumbles, GrumbleSeconds); })
        .wait(GrumblePauseSeconds)
        .loop();
}

// Polled by the tick until power is back. The grumble loop is killed before the relieved line is
// said, or it would soon talk over it.
void powerNotEnough(Role& role) {
    if (!hasPower()) return;
    RoleSpeak::hide(role);
    killTweens(role.presentation.root);
    StaffLines::sayOneOf(role, Relieved, RelievedSeconds);
    decideWork(role);
}

// Resting is the one state that refuses an order, with a spoken answer. After the walk and a 3
// second wait, decide chooses again between a new spot and grumbling, by the power left at that
// moment.
bool moveTo(Role& role, Vec2 pos) {
    if (state(role) == State::Work) workLeave(role);
    if (state(role) == State::Rest) {
        StaffLines::say(role, "RoleSpeak#EmployeeMoveTo_Rest", AnswerSeconds);
        return false;
    }
    const Ref<Vertex> cell = VertexFind::pos(Vec3(pos, 0));
    if (!cell) return false;
    RoleMove::stop(role);
    StaffLines::sayOneOf(role, OrderLines, AnswerSeconds);
    const Ref<Role> seller = &role;
    RoleMove::exe(role, cell,
                  [seller] { after(seller->presentation.root, OrderLingerSeconds, [seller] { decide(*seller); }); });
    return true;
}

void stroll(Role&) {}

} // namespace GameSim::Ai_Sales
