// Bubbles over people: faces, a visitor's reminder, the persuasion and rest bars, and coins earned.
#pragma once

#include "Common/ui/UiProgress.h"
#include "GameSim/ui/bubbles/Bubble.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiFace : public Bubble {
public:
    static Ref<UiFace> create();
    void init();
    void setIcon(const std::string& iconName) const;

    Ox::UiBehaviorClose behaviorClose;
};

using UiBubbleRemind = ButtonBubble;

namespace UiBubbleRemindCtrl {
/// The role can no longer be persuaded. A tap takes the bubble away, before the caller's listener runs.
Ref<UiBubbleRemind> exe(Role& role);
} // namespace UiBubbleRemindCtrl

class UiTipCustomerAttractProgress : public Bubble {
public:
    static Ref<UiTipCustomerAttractProgress> create();
    void init();

    Common::UiProgress progress;
};

/// Only shows a rest; the rest has its own timer.
class UiOverheadProgress : public Bubble {
public:
    static Ref<UiOverheadProgress> create();
    void init();
    void startCountdown(float duration) const;
    void stopCountdown() const;

private:
    Ref<Image> progress;
};

namespace RoleRestUi {
void show(Role& role, float countdown);
void hide(Role& role);
} // namespace RoleRestUi

/// A "+n" that rises, fades and destroys itself.
namespace UiTipMoneyGet {
/// The caller places it in the bubble layer.
NodeRef createAndShow(int n);
NodeRef createAndShow(int n, Role& role);
} // namespace UiTipMoneyGet

} // namespace GameSim
