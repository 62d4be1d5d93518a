#include "GameSim/ui/bubbles/DiningBubbles.h"

#include <utility>

#include "Common/effects/MoneyFly.h"
#include "Common/ui/ImageSet.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

constexpr float CoinFlySpeed = 700;

/// The two seats of a table face each other across it, so each bubble leans away over its own side.
Vec2 seatOffset(const Role& customer) {
    constexpr int NearSeat = 8, FarSeat = 4;
    constexpr Vec2 OverNearSeat{30, 100}, OverFarSeat{-30, 130};
    const Ref<DiningTableSeat>& seat = customer.data.dine ? customer.data.dine->seat : nullptr;
    if (!seat) return Vec2(0);
    if (seat->orien == NearSeat) return OverNearSeat;
    if (seat->orien == FarSeat) return OverFarSeat;
    return Vec2(0);
}

std::string foodTakeKey(int idx) { return std::string(ArticleUserData::FoodTakeUi) + std::to_string(idx); }

} // namespace

Ref<UiDiningCall> UiDiningCall::create() { return makeBubble<UiDiningCall>("Game2/Ui/Tip/DiningCall"); }

void UiDiningCall::init(const NodeRef& node) {
    shown.init(node);
    progress = node->get<Image>("ProgressMask/Progress");
    foodIcon = node->get<Image>("Food");
    foodIconSize = foodIcon->node()->size();
    Ox::firstButton(node)->onClick.add([this] { onClick(); });
}

void UiDiningCall::refresh() const {
    const TemplatesByName& dishes = Prefab::ins().food;
    const auto dish = dishes.find(foodId);
    if (dish == dishes.end()) {
        foodIcon->sprite = nullptr;
        return;
    }
    foodIcon->node()->setSize(foodIconSize);
    Common::ImageSet::set(foodIcon, dish->second->firstBelow<Image>());
}

void UiDiningCall::startCountdown(float duration) const {
    progress->fillAmount = 0;
    fillTo(progress, 1, duration).ease(Ease::Linear).target(root);
}

void UiDiningCall::stopCountdown() const { killTweens(root); }

void UiDiningCall::onClick() const {
    // Taking the order hides this bubble and hands it back to the pool: hold on to the customer first.
    const Ref<Role> customer = role;
    MakeFood::exe(customer->data.dine->foodId);
    RoleCmd_Dine::handleCall(*customer);
    Sound::clickClientCall();
}

UiDiningCallPool& UiDiningCallPool::ins() {
    static UiDiningCallPool pool;
    return pool;
}

Ref<UiDiningCall> UiDiningCallPool::get() {
    while (!data.empty()) {
        Ref<UiDiningCall> idle = std::move(data.back());
        data.pop_back();
        if (idle) return idle;
    }
    return UiDiningCall::create();
}

Ref<UiDiningCall> RoleDineCallUiCtrl::show(Role& role, const std::string& foodId) {
    Ref<UiDiningCall>& bubble = role.presentation.diningCall;
    if (!bubble) {
        bubble = UiDiningCallPool::ins().get();
        BubbleLayer::add(bubble->root);
    }
    bubble->show();
    bubble->role = &role;
    bubble->foodId = foodId;
    bubble->refresh();
    BubbleLayer::placeOver(bubble->root, role, seatOffset(role));
    return bubble;
}

void RoleDineCallUiCtrl::hide(Role& role) {
    Ref<UiDiningCall> bubble = std::exchange(role.presentation.diningCall, nullptr);
    if (!bubble) return;
    bubble->stopCountdown();
    bubble->root->setActive(false);
    UiDiningCallPool::ins().put(bubble);
}

Ref<UiDiningCall> RoleDineCallUiCtrl::getUi(const Role& role) { return role.presentation.diningCall; }

Ref<UiFoodTake> UiFoodTake::create() { return makeBubble<UiFoodTake>("Game2/Ui/Tip/FoodTake"); }

void UiFoodTake::init(const NodeRef& node) {
    shown.init(node);
    behaviorClose.Root = node;
    btn = Ox::firstButton(node);
}

void UiFoodTake::close() const {
    btn->onClick.clear();
    root->setActive(false);
}

Ref<UiFoodTake> FoodTakeUiCtrl::show(Article& article, int idx) {
    std::any& kept = article.data.userData[foodTakeKey(idx)];
    Ref<UiFoodTake> bubble = kept.has_value() ? std::any_cast<Ref<UiFoodTake>>(kept) : nullptr;
    if (bubble) {
        bubble->btn->onClick.clear();
    } else {
        bubble = UiFoodTake::create();
        BubbleLayer::add(bubble->root);
        kept = bubble;
    }
    bubble->show();
    return bubble;
}

void FoodTakeUiCtrl::hide(Article& article, int idx) {
    std::any_cast<Ref<UiFoodTake>>(article.data.userData.at(foodTakeKey(idx)))->close();
}

Ref<UiTipPayCall> UiTipPayCall::create(Role& role) {
    Ref<UiTipPayCall>& bubble = role.presentation.payCall;
    if (!bubble) {
        bubble = create();
        BubbleLayer::add(bubble->root);
    }
    bubble->popup.Show();
    bubble->role = &role;
    setPos(bubble->root, role);
    return bubble;
}

Ref<UiTipPayCall> UiTipPayCall::create() { return makeBubble<UiTipPayCall>("Game2/Ui/Tip/Tip", "PayCall"); }

void UiTipPayCall::init(const NodeRef& node) {
    popup.Init(node).setDestroyIfClose();
    Ox::firstButton(node)->onClick.add([this] { onClick(); });
}

void UiTipPayCall::setPos(const NodeRef& node, const Role& role) {
    BubbleLayer::placeOver(node, role, seatOffset(role));
}

void UiTipPayCall::onClick() {
    const Ref<Role> customer = role;
    popup.Close();
    customer->presentation.payCall = nullptr;
    RoleCmd_Dine::flowPay(*customer);
    Sound::clickClientCall();
    // The coins fly to the HUD's counter, where the restaurant shows one.
    UiMain& ui = UiMain::ins();
    if (!ui.border.money.icon) return;
    Common::MoneyFly::money(ui.root, Vec2(ui.root->toLocal(root->worldPosition())), ui.border.money.icon->node(),
                            CoinFlySpeed);
}

} // namespace GameSim
