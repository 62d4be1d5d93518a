#include "GameSim/ui/bubbles/DiningBubbles.h"

#include <utility>

#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/world/dining/Dine.h"
#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {
namespace {

/// The two customers of a table face each other; each bubble leans away from the other.
Vec2 overSeated(const Role& customer) {
    constexpr Vec2 OverNearSeat{30, 100}, OverFarSeat{-30, 130};
    const Ref<DiningTableSeat>& seat = customer.data.dine->seat;
    Vec2 origin = Bubble::originOf(customer);
    if (!seat) return origin;
    return origin + (seat->orien == Orien::UpLeft ? OverNearSeat : OverFarSeat);
}

} // namespace

Ref<UiDiningCall> UiDiningCall::create() { return bindWidget<UiDiningCall>(instantiate("DiningCall")); }

void UiDiningCall::init() {
    progress = root->get<Image>("ProgressMask/Progress");
    foodIcon = root->get<Image>("Food");
    root->firstBelow<Button>()->onClick.add([this] { onClick(); });
}

void UiDiningCall::refresh() const { setIcon(foodIcon, FoodFactory::getIcon(foodId)); }

void UiDiningCall::startCountdown(float duration) const {
    progress->fillAmount = 0;
    fillTo(progress, 1, duration).ease(Ease::Linear).target(root);
}

void UiDiningCall::stopCountdown() const { killTweens(root); }

void UiDiningCall::onClick() const {
    MakeFood::exe(role->data.dine->foodId);
    RoleCmd_Dine::handleCall(*role);
    Sound::clickClientCall();
}

UiDiningCallPool& UiDiningCallPool::ins() {
    static UiDiningCallPool pool;
    return pool;
}

Ref<UiDiningCall> UiDiningCallPool::get() {
    Ref<UiDiningCall> idle = data.get();
    return idle ? idle : UiDiningCall::create();
}

Ref<UiDiningCall> RoleDineCallUiCtrl::show(Role& role, const std::string& foodId) {
    Ref<UiDiningCall>& bubble = role.presentation.diningCall;
    if (!bubble) bubble = UiDiningCallPool::ins().get();
    bubble->show();
    bubble->role = &role;
    bubble->foodId = foodId;
    bubble->refresh();
    bubble->root->setPosition(overSeated(role));
    return bubble;
}

void RoleDineCallUiCtrl::hide(Role& role) {
    Ref<UiDiningCall> bubble = std::exchange(role.presentation.diningCall, nullptr);
    if (!bubble) return;
    bubble->stopCountdown();
    bubble->root->setActive(false);
    UiDiningCallPool::ins().put(bubble);
}

Ref<UiDiningCall> RoleDineCallUiCtrl::getUi(Role& role) { return role.presentation.diningCall; }

Ref<UiTipPayCall> UiTipPayCall::create(Role& role) {
    Ref<UiTipPayCall>& bubble = role.presentation.payCall;
    if (!bubble) bubble = bindWidget<UiTipPayCall>(instantiate("Tip/PayCall"));
    bubble->show();
    bubble->role = &role;
    bubble->root->setPosition(overSeated(role));
    return bubble;
}

void UiTipPayCall::init() {
    root->firstBelow<Button>()->onClick.add([this] { onClick(); });
}

void UiTipPayCall::close() const {
    role->presentation.payCall = nullptr;
    root->destroy();
}

void UiTipPayCall::onClick() const {
    close();
    RoleCmd_Dine::flowPay(*role);
    Sound::clickClientCall();
    UiMain::ins->border.flyCoinsFrom(root->worldPosition());
}

} // namespace GameSim
