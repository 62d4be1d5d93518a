// The countdown bars over the world: the cooking bar over a device, which is the cooking timer itself, and the rest
// bar over a member of staff, which only shows the rest.
#pragma once

#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

/// One a device, kept from its first dish on.
class UiMakeFoodProgress : public Bubble {
public:
    static Ref<UiMakeFoodProgress> create();
    void init(const NodeRef& node);
    void refresh() const {}
    /// From full to empty in `duration` seconds at time scale 1; `onTimeout` runs as it empties.
    void startCountdown(float duration, Action onTimeout);
    /// The pending timeout never runs.
    void stopCountdown() const;
    void show() { shown.show(); }

    Ref<Image> progress;
    /// The dish being made.
    Ref<Text> text;
    /// How many dishes the device has queued.
    Ref<Text> count;
    /// Its time scale is the cooking speed: a chef at the device sets his own.
    Tween tween;
    BubbleShow shown;
    Ox::UiBehaviorClose behaviorClose;
};

namespace MakeFoodProgressUi {
/// The device's bar, made over it at its first dish, shown and counting down from full.
Ref<UiMakeFoodProgress> show(Article& article, float countdown, Action onTimeout);
/// Stops the countdown, whose timeout then never runs. The device must have shown its bar.
void hide(Article& article);
/// The device must have shown its bar.
Ref<UiMakeFoodProgress> get(const Article& article);
} // namespace MakeFoodProgressUi

/// One a member of staff, kept from the first rest on.
class UiOverheadProgress : public Bubble {
public:
    static Ref<UiOverheadProgress> create();
    void init(const NodeRef& node);
    void refresh() const {}
    void startCountdown(float duration) const;
    void stopCountdown() const;
    void show() { shown.show(); }

    Ref<Image> progress;
    Ref<Text> text;
    BubbleShow shown;
    Ox::UiBehaviorClose behaviorClose;
};

namespace RoleRestUi {
/// Over the resting role's head, emptying in `countdown` seconds.
void show(Role& role, float countdown);
/// The role must have shown its rest bar.
void hide(Role& role);
} // namespace RoleRestUi

} // namespace GameSim
