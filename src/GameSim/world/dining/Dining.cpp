// The steps of a meal, from the walk to the seat to the payment.
#include "GameSim/world/dining/Dining.h"

#include <utility>

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/EnvInteraction.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleFace.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"

#include "Engine/core/Log.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

namespace {

constexpr float FaceSeconds = 2;
/// After standing up, before the complaint.
constexpr float ComplaintDelaySeconds = 2;
constexpr float ComplaintSeconds = 2;
constexpr float EatingSeconds = 15;

/// Once the customer is on its feet again: a face at once, a complaint a little later, and out.
/// `complaint` is a string key.
void leaveUpset(const Ref<Role>& customer, FaceType face, const char* complaint) {
    RoleFace::exe(*customer, face, FaceSeconds);
    // Two seconds on, the customer may be gone, hence the check. `complaint` is captured as a bare
    // pointer, so it has to be a string literal or something else that outlives the delay.
    after({}, ComplaintDelaySeconds, [customer, complaint] {
        if (customer) RoleSpeak::exe(*customer, Ox::StringTable::get(complaint), ComplaintSeconds);
    });
    RoleCmd::leaveWorld(*customer);
}

} // namespace

namespace RoleCmd_Dine {

const std::map<int, OrienDataItem>& OrienData() {
    static const std::map<int, OrienDataItem> data = {
        {Orien::UpLeft,
         {.vCoordOffset = {1, -2}, .seatPos = {51.5f, -11.1f, -50}, .sitZ = -50, .foodPos = {33, 58, -10}}},
        {Orien::DownRight, {.vCoordOffset = {1, 2}, .seatPos = {-38, 32, 200}, .sitZ = 70, .foodPos = {-34, 90, -10}}},
    };
    return data;
}

Vertex* standCell(const Article& table, int orien) {
    const Vertex* under = VertexFind::pos(table.presentation.root->position());
    // Over cell (10, 10), the `UpLeft` seat gives (11, 8) and the `DownRight` one (11, 12). An
    // orientation without an entry makes `at` throw, so callers pass that of a real seat.
    return under ? VertexFind::coord(under->coord + OrienData().at(orien).vCoordOffset) : nullptr;
}

void setRoleTarget(Role& role, DiningTableSeat& seat) { role.data.dine->seat = &seat; }

void flowMove(Role& role) {
    const Ref<Role> customer = &role;
    moveToSit(role, [customer] {
        if (customer) call(*customer);
    });
}

void moveToSit(Role& role, Action onComplete) {
    ComDine& dine = *role.data.dine;
    dine.state = ComDine::State::Move;
    // The seat is read through the customer, so `setRoleTarget` has to come before this.
    const DiningTableSeat& seat = *dine.seat;
    const Ref<Role> customer = &role;
    RoleMove::exe(role, standCell(*seat.table, seat.orien), [customer, onComplete] {
        if (customer) DineSeat::seatEnter(*customer, onComplete);
    });
}

void call(Role& role) {
    ComDine& dine = *role.data.dine;
    RoleAnim::playSitCall(role);
    dine.foodId = FoodSelect::exe(dine.foodPreference);
    // The bubble goes up before the timeout starts, because `start` looks it up to run its
    // countdown. Without a bubble the patience runs out all the same, just unseen.
    RoleDineCallUiCtrl::show(role, dine.foodId);
    dine.state = ComDine::State::Call;
    DineCallTimeout::start(role);
}

void handleCall(Role& role) {
    const std::string& foodId = role.data.dine->foodId;
    const auto food = CfgFood::data.find(foodId);
    const bool learned = Player::ins().food.contains(foodId);
    // The config is asked before `food->second` is read, since a learned dish may have no entry
    // there.
    if (learned && food != CfgFood::data.end() && MakeFoodArticleMgr::has(food->second.makingFacility)) {
        waitForFood(role);
        return;
    }
    if (learned)
        Log::info("食物没有制作设备");
    else
        Log::info("食物没有学习");
    noFood(role);
}

void waitForFood(Role& role) {
    role.data.dine->state = ComDine::State::Wait;
    RoleAnim::playWaitForFood(role);
    DineCallTimeout::stop(role);
    RoleDineCallUiCtrl::hide(role);
}

void noFood(Role& role) {
    // Has to come before `seatLeave`, which hangs its delay and its walk on the same root:
    // stopping afterwards would kill them and leave the customer sitting.
    DineCallTimeout::stop(role);
    RoleDineCallUiCtrl::hide(role);
    role.data.dine->state = ComDine::State::None;
    const Ref<Role> customer = &role;
    DineSeat::seatLeave(role, [customer] {
        if (customer) leaveUpset(customer, FaceType::CannotHelpBut, "RoleSpeak#Dine_NoFood");
    });
}

void eat(Role& role) {
    ComDine& dine = *role.data.dine;
    if (dine.state != ComDine::State::Eat) {
        dine.state = ComDine::State::Eat;
        // Ends the patience before the eating timer is set below. Both hang on the customer's
        // root, so the other order would kill the meal as well.
        DineCallTimeout::stop(role);
        RoleDineCallUiCtrl::hide(role);
        RoleAnim::playSitEat(role);
    }
    const Ref<Role> customer = &role;
    after(role.presentation.root, EatingSeconds, [customer] {
        if (!customer) return;
        // This state is what lets `pay` charge. It is set here, at the end of the meal, so a
        // `flowPay` that comes earlier takes no money.
        customer->data.dine->state = ComDine::State::PayCall;
        DineFoodOnTable::hide(*customer);
        RoleAnim::playSitCall(*customer);
        RolePresentationCtrl::hideFork(*customer);
        UiTipPayCall::create(*customer);
    });
}

void pay(Role& role) {
    ComDine& dine = *role.data.dine;
    // Together with the next line this makes a meal payable once: a second call, say from a second
    // tap on the bill, finds `None` and returns.
    if (dine.state != ComDine::State::PayCall) return;
    dine.state = ComDine::State::None;
    const FoodState::Ret food = FoodState::get(dine.foodId);
    // A dish forgotten since it was ordered has no grade to price it by, and is on the house.
    const int price = food.cfgCurrent ? food.cfgCurrent->price : 0;
    NumericalHelper::moneyAdd(price);
    UiTipMoneyGet::createAndShow(price, role);
    Sound::customerPay();
    // The role lets go of its bubble first, so nothing that runs during the closing finds it there
    // any more.
    if (const Ref<UiTipPayCall> tip = std::exchange(role.presentation.payCall, nullptr)) tip->popup.Close();
}

void flowEat(Role& role) { eat(role); }

void flowPay(Role& role) {
    pay(role);
    const Ref<Role> customer = &role;
    // The smile and the count wait until the customer is back on its stand cell. They are lost if
    // a new command kills the root's tweens before that, and do not come at all for a customer
    // without a seat.
    DineSeat::seatLeave(role, [customer] {
        if (!customer) return;
        RoleFace::exe(*customer, FaceType::Smile, FaceSeconds);
        EnvInteraction::exe(*customer);
        Player::ins().count(&Player::Record::receivingCustomer);
    });
}

// Marks the seat as sat on. That is separate from holding it, which `setRoleTarget` does on the
// customer's side; the search for a free seat looks at both.
void setTableSit(Role& role, Article& table, int orien) { table.data.dineTable->seats.at(orien)->role = &role; }

void relieve(Role& role) {
    ComDine& dine = *role.data.dine;
    // Both links go, the seat's to its guest and the guest's to its seat, since either one alone
    // keeps the seat from being free. The seat is reached through `dine.seat`, so that is cleared
    // last. Calling this without a seat is harmless.
    if (dine.seat) dine.seat->role = nullptr;
    dine.seat = nullptr;
}

Vertex* getMoveStandPos(const Article& table) {
    const Vertex* nearest = VertexFind::nearest(table.presentation.root->position());
    return nearest ? VertexFind::coord(nearest->coord + Vec2i(1, 0)) : nullptr;
}

// Unlike the choice in `call`, this one takes no account of the customer's preference.
std::string selectFood(const Role&) { return FoodSelect::ownedRnd(); }

} // namespace RoleCmd_Dine

namespace DineCallTimeout {

void start(Role& role) {
    // Drawn once and used for both the bubble and the timer, so the countdown shown ends when the
    // customer's patience does.
    const float patience = Random::global().range(LeastPatience, MostPatience);
    if (const Ref<UiDiningCall> bubble = RoleDineCallUiCtrl::getUi(role)) bubble->startCountdown(patience);
    const Ref<Role> customer = &role;
    after(role.presentation.root, patience, [customer] {
        if (customer) onTimeout(*customer);
    });
}

void onTimeout(Role& role) {
    RoleDineCallUiCtrl::hide(role);
    // `seatLeave` sets the same state, but returns before that when no seat is held.
    role.data.dine->state = ComDine::State::Leave;
    const Ref<Role> customer = &role;
    DineSeat::seatLeave(role, [customer] {
        if (customer) leaveUpset(customer, FaceType::Angry, "RoleSpeak#Dine_Ignored");
    });
}

void stop(Role& role) { killTweens(role.presentation.root); }

} // namespace DineCallTimeout

} // namespace GameSim
