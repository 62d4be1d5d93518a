/*
 * Keeps the HUD's star bar in step with StarRating and flashes a word of praise on request. Each
 * star remembers in `state` whether it is lit; refresh() rewrites that from scratch, while
 * refreshAnim() compares against it to find the stars that are new.
 */
#include "GameMt/Ui/UiStarRating.h"

#include "Engine/anim/Animator.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/goal/Player.h"

namespace GameMt::Ui {

namespace {

constexpr float popScale = 2;
constexpr float popHalfSeconds = 0.5f;
/// The bar's art spans a quarter of its picture, so that the last star's threshold fills the visible track.
constexpr float fillPerProgress = 0.25f;

} // namespace

void UiStarRatingStar::init(Engine::NodeRef node) {
    root = std::move(node);
    img1 = root->find("1");
    img2 = root->find("2");
    refresh(0);
}

// Only the value 1 lights the star.
void UiStarRatingStar::refresh(int value) {
    state = value;
    img1->setActive(true);
    img2->setActive(state == 1);
}

// Expects refresh(1) to have shown the earned picture already; it grows to double size and returns
// to 1 within a second.
void UiStarRatingStar::showAnim() {
    Engine::sequence(img2)
        .then(Engine::scaleTo(img2, popScale, popHalfSeconds))
        .then(Engine::scaleTo(img2, 1, popHalfSeconds));
}

void UiStarRatingProgress::init(const Engine::NodeRef& node) {
    root = node->find("Progress");
    bar = root->get<Engine::Image>("bar");
    bar->fillAmount = 0;
}

// A progress of 1 gives a fill of 0.25, and 0.5 gives 0.125.
void UiStarRatingProgress::refresh() {
    if (bar) bar->fillAmount = StarRating::ins().getProgress() * fillPerProgress;
}

void UiStarRating::init(const Engine::NodeRef& node) {
    root = node->find("StarRating");
    stars.clear();
    for (const Engine::NodeRef& child : root->find("Items")->children()) stars.emplace_back().init(child);
    progress.init(root);
}

// Every star goes dark before the earned ones are lit, so a rating that fell from 2 to 1 leaves
// the second star at state 0, and refreshAnim() will pop it again once it is earned back.
void UiStarRating::refresh() {
    for (UiStarRatingStar& star : stars) star.refresh(0);
    const int earned = StarRating::ins().getStar();
    for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i) stars[i].refresh(1);
    progress.refresh();
}

// Going from one star to three pops the second and third together. It never darkens a star; that
// takes refresh().
void UiStarRating::refreshAnim() {
    const int earned = StarRating::ins().getStar();
    for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i) {
        if (stars[i].state == 0) {
            stars[i].refresh(1);
            stars[i].showAnim();
        }
    }
    progress.refresh();
}

void UiEvaluate::init(const Engine::NodeRef& node) {
    root = node->find("Evaluate");
    root->setActive(true);
    items = root->children();
    for (const Engine::NodeRef& item : items) item->setActive(false);
}

void UiEvaluate::show(int level) {
    for (const Engine::NodeRef& item : items) {
        // The hide timer below hangs on the item, so it is cancelled here. Otherwise the timer of
        // an earlier show would cut short the same word shown again.
        Engine::killTweens(item);
        item->setActive(false);
    }
    // Levels count from 1, so level 1 is items[0]; a level outside the list makes at() throw.
    const Engine::NodeRef& item = items.at(level - 1);
    item->setActive(true);
    const auto animator = item->get<Engine::Animator>();
    animator->play("Show");
    // Clip time is turned into real time: a 1 s clip at speed 2 is hidden after 0.5 s.
    const float seconds = animator->length(animator->current()).value_or(0) / animator->currentSpeed();
    Engine::after(item, seconds, [item] { item->setActive(false); });
}

} // namespace GameMt::Ui
