// The bar over a cooking device, and the pick-up bubbles over a serving counter.
#pragma once

#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

class UiMakeFoodProgress : public Bubble {
public:
    static Ref<UiMakeFoodProgress> create();
    void init();
    void startCountdown(float duration, Action onTimeout);
    /// The timeout is dropped.
    void stopCountdown() const;
    /// The caption's "{0}" is the dish's name.
    void showDish(const std::string& foodId, std::string_view captionKey, int queueLength) const;

    Ref<Text> count;
    /// The cooking timer itself: its time scale is the cooking speed.
    Tween tween;

private:
    Ref<Image> progress;
};

namespace MakeFoodProgressUi {
Ref<UiMakeFoodProgress> show(const Ref<Article>& article, float countdown, Action onTimeout);
void hide(const Ref<Article>& article);
/// None before the device's first dish.
Ref<UiMakeFoodProgress> get(const Ref<Article>& article);
} // namespace MakeFoodProgressUi

class UiFoodTake : public ButtonBubble {
public:
    static Ref<UiFoodTake> create();
    void close() const;
};

namespace FoodTakeUiCtrl {
/// With no listener: the caller places it and wires its tap.
Ref<UiFoodTake> show(const Ref<Article>& article, int idx);
void hide(const Ref<Article>& article, int idx);
} // namespace FoodTakeUiCtrl

} // namespace GameSim
