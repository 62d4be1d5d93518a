/*
 * Gives panels their popup shell and supplies helpers for tabs, cells, lists and rows. A panel is
 * instantiated in the popup layer, and `onAttach` then ties its root to the popup that shows and
 * closes it.
 */
#include "GameSim/ui/Panel.h"

#include <algorithm>

#include "Common/scene/SceneLayers.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/ScrollView.h"
#include "GameSim/world/presentation/Shows.h"

namespace GameSim {
namespace {

const Color GreyedBackdrop = rgba(200, 200, 200, 157);
const Color GreyedIcon = rgba(150, 150, 150, 150);
const Color AttentionTint = rgba(164, 169, 226);

} // namespace

NodeRef Panel::instantiate(const std::string& name) {
    return Templates::instantiate("Game2/Ui/" + name, Common::SceneLayers::popupLayer());
}

void Panel::onAttach() {
    Widget::onAttach();
    popup.Init(root);
    popup.setDestroyIfClose();
}

void Panel::closeAfterVideo(Action reward) {
    // The panel may be gone when the video ends, so it is checked before closing. The reward is
    // given either way.
    Common::Ad::ins().showVideo([self = Ref(this), reward = std::move(reward)] {
        if (self) self->close();
        reward();
    });
}

void trackUi(std::string_view panel, std::string_view action) { Common::Tracking::ins().ev("Sim_Ui", panel, action); }

// The click handlers keep `this`, so the header must stay at the same address while its buttons
// live. The callback also runs once here, so callers need not fill the first tab themselves.
void UiTabHeader::init(const NodeRef& trans, std::function<void(int)> onClickBtn) {
    btns = trans->allBelow<Button>();
    for (int idx = 0; idx < std::ssize(btns); ++idx) {
        btns[idx]->onClick.add([this, idx, onClickBtn] {
            select(idx);
            onClickBtn(idx);
        });
    }
    select(0);
    onClickBtn(0);
}

void UiTabHeader::select(int idx) const {
    for (int i = 0; i < std::ssize(btns); ++i) {
        btns[i]->node()->find("Normal")->setActive(i != idx);
        btns[i]->node()->find("Selected")->setActive(i == idx);
    }
}

void Cell::setBackdropGreyed(const NodeRef& cell, bool greyed) {
    Ref<Image> backdrop = cell->get<Image>("bg");
    // A tint that is still running would put the old colour back.
    killTweens(backdrop);
    backdrop->color = greyed ? GreyedBackdrop : White;
}

void Cell::setIconGreyed(const NodeRef& cell, bool greyed) {
    cell->get<Image>("Icon")->color = greyed ? GreyedIcon : White;
}

void Cell::drawAttention(const NodeRef& cell) {
    constexpr float DelaySeconds = 0.5f;
    Ref<Image> backdrop = cell->get<Image>("bg");
    // The last step's colour is read now, while the sequence is being built, so the backdrop
    // returns to what it was at the call. Grey or ungrey the cell beforehand.
    sequence(backdrop)
        .wait(DelaySeconds)
        .then(tintTo(backdrop, AttentionTint, 1.5f))
        .then(tintTo(backdrop, backdrop->color, 1));
    AnimHelper::shake(cell, DelaySeconds);
}

NodeRef ScrollList::itemModel(const NodeRef& sv) {
    NodeRef model = sv->find("Viewport/Content/Item");
    model->setActive(false);
    return model;
}

void ScrollList::scrollTo(const NodeRef& sv, const NodeRef& child, float belowTop) {
    Layout::rebuild(sv);
    Ref<ScrollView> view = sv->get<ScrollView>();
    // Content 1000 high in a view of 600 can travel 400. For content shorter than the view this
    // gives 0, which keeps the bounds of `clamp` in order.
    float travel = std::max(0.0f, view->content()->size().y - view->viewport()->size().y);
    view->stopMovement();
    // With `belowTop` 300 and a travel of 400, a child at y = -500 scrolls to 200, one at -100
    // stops at 0 and one at -900 at 400.
    view->content()->setAnchoredPosition({0, std::clamp(-child->position().y - belowTop, 0.0f, travel)});
}

void ScrollList::scrollToTop(const NodeRef& sv) {
    Ref<ScrollView> view = sv->get<ScrollView>();
    view->stopMovement();
    view->content()->setAnchoredPosition({0, 0});
}

void setAvailable(const NodeRef& button, bool available) {
    button->get<Button>()->interactable = available;
    button->find("Off")->setActive(!available);
}

void showRow(const NodeRef& row, std::optional<int> value) {
    row->setActive(value.has_value());
    if (value) row->get<Text>("Val")->setText(*value);
}

// Negative values count as nothing to show, just as 0 does.
std::optional<int> ifPositive(int value) { return value > 0 ? std::optional(value) : std::nullopt; }

} // namespace GameSim
