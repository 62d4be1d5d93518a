/*
 * Shows bars that run down over devices and over roles' heads. Each device or role gets one bar,
 * built at its first show and kept for later ones, in the article's user data or in the role's
 * presentation. Hiding stops the tweens and switches the node off without destroying it, so a hide
 * needs an earlier show.
 */
#include "GameSim/ui/bubbles/Bars.h"

#include <utility>

#include "GameSim/management/articles/Article.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {
namespace {

constexpr Vec2 OverDevice{0, 100};
constexpr Vec2 OverHead{0, 140};

} // namespace

Ref<UiMakeFoodProgress> UiMakeFoodProgress::create() {
    return makeBubble<UiMakeFoodProgress>("Game2/Ui/Tip/MakeFoodProgress");
}

void UiMakeFoodProgress::init(const NodeRef& node) {
    shown.init(node);
    behaviorClose.Root = node;
    progress = node->get<Image>("Progress/val");
    text = node->find("Text")->firstBelow<Text>();
    count = node->find("Count/val")->firstBelow<Text>();
}

void UiMakeFoodProgress::startCountdown(float duration, Action onTimeout) {
    // Refilled at each start, as a reused bar keeps the fill it was stopped at. The fall is
    // linear: a 10 s countdown is half empty after 5 s.
    progress->fillAmount = 1;
    tween = fillTo(progress, 0, duration).ease(Ease::Linear).target(root);
    // An empty action is not attached, so a bar can also run out without calling anything.
    if (onTimeout) tween.onComplete(std::move(onTimeout));
}

void UiMakeFoodProgress::stopCountdown() const {
    // The pop and the fade of the bar are tweens of its node, and the countdown is one of its fill.
    killTweens(root);
    killTweens(progress);
}

Ref<UiMakeFoodProgress> MakeFoodProgressUi::show(Article& article, float countdown, Action onTimeout) {
    // The index operator adds an empty entry on first use, which reads as no bar below. As this is
    // a reference, assigning to it later stores the new bar in the article.
    std::any& kept = article.data.userData[std::string(ArticleUserData::MakeFoodProgressUi)];
    Ref<UiMakeFoodProgress> bar = kept.has_value() ? std::any_cast<Ref<UiMakeFoodProgress>>(kept) : nullptr;
    if (bar) {
        bar->show();
    } else {
        bar = UiMakeFoodProgress::create();
        bar->show();
        BubbleLayer::add(bar->root);
        BubbleLayer::placeOver(bar->root, article, OverDevice, false);
        kept = bar;
    }
    // Comes after both branches, so a new bar and a reused one start full with the new time and
    // action.
    bar->startCountdown(countdown, std::move(onTimeout));
    return bar;
}

void MakeFoodProgressUi::hide(Article& article) {
    Ref<UiMakeFoodProgress> bar = get(article);
    // Stopped before it is hidden, so that the countdown does not run on behind an inactive node.
    bar->stopCountdown();
    bar->root->setActive(false);
}

// Throws if no bar was ever shown for the article, since at() does not add an entry.
Ref<UiMakeFoodProgress> MakeFoodProgressUi::get(const Article& article) {
    return std::any_cast<Ref<UiMakeFoodProgress>>(
        article.data.userData.at(std::string(ArticleUserData::MakeFoodProgressUi)));
}

Ref<UiOverheadProgress> UiOverheadProgress::create() {
    return makeBubble<UiOverheadProgress>("Game2/Ui/Tip/OverheadProgress");
}

void UiOverheadProgress::init(const NodeRef& node) {
    shown.init(node);
    behaviorClose.Root = node;
    progress = node->get<Image>("Progress/val");
    text = node->firstBelow<Text>();
}

void UiOverheadProgress::startCountdown(float duration) const {
    progress->fillAmount = 1;
    fillTo(progress, 0, duration).ease(Ease::Linear).target(root);
}

void UiOverheadProgress::stopCountdown() const {
    killTweens(root);
    killTweens(progress);
}

void RoleRestUi::show(Role& role, float countdown) {
    // A reference to the role's own slot, so the bar made below is kept there.
    Ref<UiOverheadProgress>& bar = role.presentation.rest;
    if (!bar) {
        bar = UiOverheadProgress::create();
        BubbleLayer::add(bar->root);
    }
    bar->show();
    // Read at each show, because the role may have moved since the last one. Feet at (200, 50) put
    // the bar at (200, 190), and it does not follow the role afterwards.
    const Vec3 feet = role.position();
    bar->root->setPosition(Vec3(feet.x + OverHead.x, feet.y + OverHead.y, 0));
    bar->startCountdown(countdown);
}

void RoleRestUi::hide(Role& role) {
    const Ref<UiOverheadProgress>& bar = role.presentation.rest;
    bar->stopCountdown();
    bar->root->setActive(false);
}

} // namespace GameSim
