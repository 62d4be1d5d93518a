// The bubbles through which the player serves customers by hand: the order, the dish to carry out and the bill.
// A tap on one runs the step a waiter would run.
#pragma once

#include <string>
#include <vector>

#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

/// Over a seated customer who calls: the wished dish, and a patience bar that fills while they wait.
class UiDiningCall : public Bubble {
public:
    static Ref<UiDiningCall> create();
    void init(const NodeRef& node);
    /// Shows the dish of `foodId`, at the icon's own size however the last dish was shaped.
    void refresh() const;
    /// Only a picture of the patience: the customer's own timer ends the wait.
    void startCountdown(float duration) const;
    void stopCountdown() const;
    void show() { shown.show(); }
    void onClick() const;

    std::string foodId;
    Ref<Role> role;
    Ref<Image> progress;
    Ref<Image> foodIcon;
    Vec2 foodIconSize{0};
    BubbleShow shown;
};

/// Order bubbles not in use, for the scene's length.
struct UiDiningCallPool {
    static UiDiningCallPool& ins();
    Ref<UiDiningCall> get();
    void put(const Ref<UiDiningCall>& ui) { data.push_back(ui); }

    std::vector<Ref<UiDiningCall>> data;
};

namespace RoleDineCallUiCtrl {
Ref<UiDiningCall> show(Role& role, const std::string& foodId);
/// Back to the pool; nothing when the customer shows none.
void hide(Role& role);
Ref<UiDiningCall> getUi(const Role& role);
} // namespace RoleDineCallUiCtrl

/// Over a finished dish on a serving counter's slot. One a slot, kept for the next dish.
class UiFoodTake : public Bubble {
public:
    static Ref<UiFoodTake> create();
    void init(const NodeRef& node);
    void show() { shown.show(); }
    /// Drops the tap of the dish it stood for.
    void close() const;

    Ref<Button> btn;
    BubbleShow shown;
    Ox::UiBehaviorClose behaviorClose;
};

namespace FoodTakeUiCtrl {
/// The slot's bubble, shown with no tap: the counter places it and adds the tap of its dish.
Ref<UiFoodTake> show(Article& article, int idx);
/// The slot must have shown a bubble.
void hide(Article& article, int idx);
} // namespace FoodTakeUiCtrl

/// Over a customer who has eaten and waits to pay. It goes when the bill is taken.
class UiTipPayCall : public Bubble {
public:
    /// The customer's bubble, made when they have none, shown and placed over them.
    static Ref<UiTipPayCall> create(Role& role);
    static Ref<UiTipPayCall> create();
    void init(const NodeRef& node);
    static void setPos(const NodeRef& node, const Role& role);
    void onClick();

    Ref<Role> role;
    Ox::UiPopup popup;
};

} // namespace GameSim
