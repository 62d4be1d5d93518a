/*
 * Binds a panel's node to its mask and close button, pops it in with a fade, and hides or destroys
 * it on closing. Init must come before Show, since it hands the root to both behaviours. Show then
 * runs two separate tweens side by side, 0.15 s of scale and 0.2 s of alpha, and each behaviour
 * keeps its own handle so that a repeated show restarts it.
 */
#include "Ox/ui/UiPopup.h"

#include "Engine/ui/Image.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

using namespace Engine;

namespace {

constexpr float PopScale = 1.1f;
constexpr float PopSeconds = 0.1f;
constexpr float SettleSeconds = 0.05f;
constexpr float FadeInSeconds = 0.2f;
constexpr float ShrinkScale = 0.6f;
constexpr float ShrinkSeconds = 0.08f;

} // namespace

void UiBehaviorShow::Show() {
    popIn.kill();
    Root->setActive(true);
    if (ShowTop) Root->moveToFront();
    if (ShowParentPath)
        for (NodeRef above = Root->parent(); above; above = above->parent()) above->setActive(true);
    // The pop starts from scale 1 whatever an earlier tween left behind; with ScaleShow 1 it goes
    // 1, 1.1, 1.
    Root->setScale(1);
    popIn = sequence(Root)
                .then(scaleTo(Root, ScaleShow * PopScale, PopSeconds))
                .then(scaleTo(Root, ScaleShow, SettleSeconds));
}

void UiBehaviorFade::fadeIn(float seconds) {
    if (!isBound()) return;
    fade.kill();
    root->setActive(true);
    root->alpha = 0;
    fade = fadeTo(root, 1, seconds);
}

// Starts from the alpha reached so far, so a fade-in cut short does not jump to opaque first.
void UiBehaviorFade::fadeOut(float seconds) {
    if (!isBound()) return;
    fade.kill();
    fade = fadeTo(root, 0, seconds);
}

void UiBehaviorClose::Close() const {
    // The closure owns copies of the node and the action, so the tween does not need this object
    // to outlive it.
    sequence(Root).then(scaleTo(Root, ShrinkScale, ShrinkSeconds)).call([root = Root, done = OnCompleteClose] {
        root->setActive(false);
        notify(done);
    });
}

void UiPopupMask::init(const NodeRef& panel) {
    NodeRef mask = panel->tryFind("mask");
    if (!mask) mask = panel->tryFind("Mask");
    if (!mask) return;
    mask->getOrAdd<Image>()->color = cr;
    btn = mask->tryGet<Button>();
    if (!btn) {
        btn = mask->add<Button>();
        btn->look = Button::Look::None;
    }
}

UiPopup& UiPopup::Init(NodeRef node) {
    Root = std::move(node);
    const auto close = [popup = Ref<const UiPopup>(this)] {
        if (popup) popup->Close();
    };
    Mask.init(Root);
    if (Mask.btn) Mask.btn->onClick.add(close);
    BehaviorShow.Root = Root;
    BehaviorFade.Init(Root);
    if (const NodeRef found = Finder::FindBfs(Root, "btnClose")) {
        found->onClick(close);
        ButtonClose = found->get<Button>();
    }
    notify(globalInit, Root);
    return *this;
}

void UiPopup::Show() {
    BehaviorShow.Show();
    BehaviorFade.fadeIn(FadeInSeconds);
}

void UiPopup::Close() const {
    if (!destroyIfClose) {
        Root->setActive(false);
        return;
    }
    killTweens(Root);
    Root->destroy();
}

} // namespace Ox
