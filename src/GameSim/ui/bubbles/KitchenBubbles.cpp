#include "GameSim/ui/bubbles/KitchenBubbles.h"

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/ui/Widget.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

Ref<UiMakeFoodProgress> UiMakeFoodProgress::create() {
    return bindWidget<UiMakeFoodProgress>(instantiate("MakeFoodProgress"));
}

void UiMakeFoodProgress::init() {
    progress = root->get<Image>("Progress/val");
    count = root->get<Text>("Count/val");
}

void UiMakeFoodProgress::startCountdown(float duration, Action onTimeout) {
    progress->fillAmount = 1;
    tween = fillTo(progress, 0, duration).ease(Ease::Linear).target(root).onComplete(std::move(onTimeout));
}

void UiMakeFoodProgress::stopCountdown() const { killTweens(root); }

void UiMakeFoodProgress::showDish(const std::string& foodId, std::string_view captionKey, int queueLength) const {
    root->get<Text>("Text")->setText(Ox::StringTable::format(captionKey, FoodStringHelper::getName(foodId)));
    setIcon(root->get<Image>("Food"), FoodFactory::getIcon(foodId));
    count->setText(queueLength);
}

Ref<UiMakeFoodProgress> MakeFoodProgressUi::show(const Ref<Article>& article, float countdown, Action onTimeout) {
    constexpr Vec2 OverDevice{0, 100};
    Ref<UiMakeFoodProgress>& bar = article->presentation.makeFoodProgress;
    if (!bar) {
        bar = UiMakeFoodProgress::create();
        bar->placeOver(article, OverDevice);
    }
    bar->show();
    bar->startCountdown(countdown, std::move(onTimeout));
    return bar;
}

void MakeFoodProgressUi::hide(const Ref<Article>& article) {
    get(article)->stopCountdown();
    get(article)->root->setActive(false);
}

Ref<UiMakeFoodProgress> MakeFoodProgressUi::get(const Ref<Article>& article) {
    return article->presentation.makeFoodProgress;
}

Ref<UiFoodTake> UiFoodTake::create() { return bindWidget<UiFoodTake>(instantiate("FoodTake")); }

void UiFoodTake::close() const {
    btn->onClick.clear();
    root->setActive(false);
}

Ref<UiFoodTake> FoodTakeUiCtrl::show(const Ref<Article>& article, int idx) {
    Ref<UiFoodTake>& bubble = article->presentation.foodTake.at(idx);
    if (!bubble) bubble = UiFoodTake::create();
    bubble->btn->onClick.clear();
    bubble->show();
    return bubble;
}

void FoodTakeUiCtrl::hide(const Ref<Article>& article, int idx) { article->presentation.foodTake.at(idx)->close(); }

} // namespace GameSim
