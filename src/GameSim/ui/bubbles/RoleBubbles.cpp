#include "GameSim/ui/bubbles/RoleBubbles.h"

#include "GameSim/ui/Widget.h"
#include "GameSim/ui/spare/UiTipPublicity.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim {

Ref<UiFace> UiFace::create() { return bindWidget<UiFace>(instantiate("Face")); }

void UiFace::init() { behaviorClose.Root = root; }

void UiFace::setIcon(const std::string& iconName) const {
    GameSim::setIcon(root->get<Image>("Icon"), Prefab::ins().face.at(iconName));
}

Ref<UiBubbleRemind> UiBubbleRemindCtrl::exe(Role& role) {
    auto bubble = bindWidget<UiBubbleRemind>(Bubble::instantiate("Remind"));
    if (role.data.attracted) role.data.attracted->enabled = false;
    bubble->show();
    bubble->follow(role);
    bubble->btn->onClick.add([bubble] { bubble->dismiss(); });
    return bubble;
}

Ref<UiTipCustomerAttractProgress> UiTipCustomerAttractProgress::create() {
    return bindWidget<UiTipCustomerAttractProgress>(instantiate("Tip/CustomerAttractProgress"));
}

void UiTipCustomerAttractProgress::init() { progress.init(root); }

Ref<UiOverheadProgress> UiOverheadProgress::create() {
    return bindWidget<UiOverheadProgress>(instantiate("OverheadProgress"));
}

void UiOverheadProgress::init() { progress = root->get<Image>("Progress/val"); }

void UiOverheadProgress::startCountdown(float duration) const {
    progress->fillAmount = 1;
    fillTo(progress, 0, duration).ease(Ease::Linear).target(root);
}

void UiOverheadProgress::stopCountdown() const { killTweens(root); }

void RoleRestUi::show(Role& role, float countdown) {
    constexpr Vec2 OverHead{0, 140};
    Ref<UiOverheadProgress>& bar = role.presentation.rest;
    if (!bar) bar = UiOverheadProgress::create();
    bar->show();
    bar->root->setPosition(role.position() + OverHead);
    bar->startCountdown(countdown);
}

void RoleRestUi::hide(Role& role) {
    const Ref<UiOverheadProgress>& bar = role.presentation.rest;
    if (!bar) return;
    bar->stopCountdown();
    bar->root->setActive(false);
}

NodeRef UiTipMoneyGet::createAndShow(int n) {
    constexpr Vec3 Rise{0, 100, 0};
    NodeRef tip = Bubble::instantiate("Money");
    tip->firstBelow<Text>()->setText(fmt::format("+{}", n));
    sequence(tip).then(moveBy(tip, Rise, 1)).wait(0.5f).then(fadeTo(tip, 0, 1)).call([tip] { tip->destroy(); });
    return tip;
}

NodeRef UiTipMoneyGet::createAndShow(int n, Role& role) {
    constexpr Vec2 OverHead{0, 150};
    NodeRef tip = createAndShow(n);
    tip->setPosition(Bubble::originOf(role) + OverHead);
    return tip;
}

} // namespace GameSim
