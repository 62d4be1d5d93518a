#include "GameSim/ui/bubbles/RoleTips.h"

#include <fmt/format.h>

#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {

Ref<UiTipCustomerAttractProgress> UiTipCustomerAttractProgress::create() {
    return makeBubble<UiTipCustomerAttractProgress>("Game2/Ui/Tip/Tip", "CustomerAttractProgress");
}

NodeRef UiTipMoneyGet::createAndShow(int n) {
    constexpr Vec3 Rise{0, 100, 0};
    constexpr float RiseSeconds = 1, StaySeconds = 0.5f, FadeSeconds = 1;
    NodeRef tip = Prefab::ins().root->find("Money")->copy();
    BubbleLayer::add(tip);
    tip->setActive(true);
    tip->firstBelow<Text>()->setText(fmt::format("+{}", n));
    sequence().then(moveBy(tip, Rise, RiseSeconds)).wait(StaySeconds).then(fadeTo(tip, 0, FadeSeconds)).call([tip] {
        if (tip) tip->destroy();
    });
    return tip;
}

NodeRef UiTipMoneyGet::createAndShow(int n, const Role& role) {
    constexpr Vec2 OverHead{0, 150};
    NodeRef tip = createAndShow(n);
    BubbleLayer::placeOver(tip, role, OverHead);
    return tip;
}

Ref<UiTipRubbish> UiTipRubbish::create() { return makeBubble<UiTipRubbish>("Game2/Ui/Tip/Tip", "Rubbish"); }

void UiTipRubbish::init(const NodeRef& node) {
    btn = Ox::firstButton(node);
    btn->onClick.add([this] { onClick(); });
}

Ref<UiBubbleRemind> UiBubbleRemind::create() { return makeBubble<UiBubbleRemind>("Game2/Ui/Tip/Remind"); }

void UiBubbleRemind::init(const NodeRef& node) {
    shown.init(node);
    btn = Ox::firstButton(node);
}

Ref<UiBubbleRemind> UiBubbleRemindCtrl::exe(Role& role) {
    Ref<UiBubbleRemind> bubble = UiBubbleRemind::create();
    BubbleLayer::add(bubble->root);
    role.data.attracted.value().enabled = false;
    bubble->show();
    UiFollowCtrl::data()[bubble->root] = &role;
    UiFollowCtrl::update();
    bubble->btn->onClick.clear();
    bubble->btn->onClick.add([root = bubble->root] {
        UiFollowCtrl::data().erase(root);
        root->destroy();
    });
    return bubble;
}

} // namespace GameSim
