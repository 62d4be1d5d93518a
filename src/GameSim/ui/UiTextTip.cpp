/*
 * Copies a toast from its template and runs it through one tween sequence that ends by destroying
 * the node. A UiTextTip only holds references, so it may be dropped once show has been called.
 */
#include "GameSim/ui/UiTextTip.h"

#include <utility>

#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {
namespace {

constexpr Vec3 Rise{0, 40, 0};
constexpr float RiseSeconds = 1;
constexpr float FadeSeconds = 1;

} // namespace

UiTextTip UiTextTip::create() {
    UiTextTip tip;
    tip.init(copyTemplate("Game2/Ui/Tip/TextTip"));
    return tip;
}

UiTextTip UiTextTip::createAndShow(const NodeRef& parent, std::string str, float durationStay) {
    UiTextTip tip = create();
    tip.root->setParent(parent, Keep::Local);
    tip.text->setText(std::move(str));
    tip.show(durationStay);
    return tip;
}

void UiTextTip::init(NodeRef node) {
    root = std::move(node);
    text = root->firstBelow<Text>();
}

void UiTextTip::show(float durationStay) const {
    // The steps capture the node instead of this, since the toast outlasts a temporary UiTextTip.
    const NodeRef toast = root;
    sequence(toast)
        .then(moveBy(toast, Rise, RiseSeconds))
        .wait(durationStay)
        .call([toast] { fadeTo(toast, 0, FadeSeconds); })
        .then(moveBy(toast, Rise, RiseSeconds))
        .call([toast] {
            // The fade was started apart from the sequence, beside the second rise, so it is
            // stopped before its node goes.
            killTweens(toast);
            toast->destroy();
        });
}

void UiTextTip::setDockBottom(int len) const {
    const float height = UiMain::ins().root->size().y;
    // With a root height of 1000 and a len of 100, y is -(500 - 100) = -400.
    root->setPosition(Vec3(0, -(height / 2 - static_cast<float>(len)), 0));
}

} // namespace GameSim
