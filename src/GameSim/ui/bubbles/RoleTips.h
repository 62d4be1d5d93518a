// The bubbles over people: a reminder from a visitor, the persuasion bar, coins earned, and litter to sweep.
#pragma once

#include <string>

#include "Common/ui/UiProgress.h"
#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

/// A passer-by being persuaded, step by step. It follows the passer-by.
class UiTipCustomerAttractProgress : public Bubble {
public:
    static Ref<UiTipCustomerAttractProgress> create();
    void init(const NodeRef& node) { progress.init(node); }

    Common::UiProgress progress;
};

/// A "+n" that rises and fades away; it goes by itself.
namespace UiTipMoneyGet {
/// In the bubble layer, for the caller to place.
NodeRef createAndShow(int n);
/// Over the role's head.
NodeRef createAndShow(int n, const Role& role);
} // namespace UiTipMoneyGet

/// Over a piece of litter; its tap is the litter's to add.
class UiTipRubbish : public Bubble {
public:
    static Ref<UiTipRubbish> create();
    void init(const NodeRef& node);
    void onClick() const {}

    Ref<Button> btn;
};

/// Over someone who came back for a reason. It follows them.
class UiBubbleRemind : public Bubble {
public:
    static Ref<UiBubbleRemind> create();
    void init(const NodeRef& node);
    void show() { shown.show(); }

    Ref<Button> btn;
    BubbleShow shown;
};

namespace UiBubbleRemindCtrl {
/// The role can no longer be persuaded while it shows. A tap takes the bubble away before the listeners that the
/// caller adds to `btn` run.
Ref<UiBubbleRemind> exe(Role& role);
} // namespace UiBubbleRemindCtrl

} // namespace GameSim
