// The bubbles over furniture: idle income at the till, the display board's pull, the ways to the merge board and to
// the next level, the price of clearing an obstacle, and the day's sign-in.
#pragma once

#include <memory>

#include "Common/ui/UiMuscle.h"
#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

/// Hidden until there is income to collect; the idle income wires its tap.
class UiTipAutoIncome : public Bubble {
public:
    static Ref<UiTipAutoIncome> create();
    void init(const NodeRef& node);
    void showIncome(int n) const;
    void update(float seconds) override;

    Ref<Text> val;
    Ref<Button> btn;
};

/// How strongly the bistro draws passers-by in, over its display board. One a scene.
class UiTipCustomerAttract : public Bubble {
public:
    static inline Ref<UiTipCustomerAttract> ins;

    /// The bubble there is, where it stands, or a new one over the board.
    static Ref<UiTipCustomerAttract> createAndShow(const Article& article);
    static Ref<UiTipCustomerAttract> create();
    void init(const NodeRef& node);
    /// The power: red when nearly spent, green when full or beyond.
    void refresh() const;

    Ref<Text> text;
    /// The time to the next gain, shown by the attraction while the power is short of full.
    Ref<Text> cd;
};

/// The way to the merge board, over the dish development table.
class UiTipMerge : public Bubble {
public:
    static Ref<UiTipMerge> create();
    static void show(const Article& article);
    void init(const NodeRef& node);
    void onClick() const;
    void setMergeGoals() const {}

    Ref<Button> btn;
};

/// What clearing an obstacle costs, and the button that pays it. It goes by itself after a while.
class UiTipObstacleRemove : public Bubble {
public:
    static Ref<UiTipObstacleRemove> create();
    /// Shown again, for a while more, when the obstacle has one up already.
    static Ref<UiTipObstacleRemove> createAndShow(const Ref<Article>& article);
    void init(const NodeRef& node);
    void show() { popup.Show(); }
    void close() const { popup.Close(); }
    /// A puff where the obstacle stood.
    static void effect(const Ref<Article>& article);

    Ref<Button> btnOK;
    Ref<Button> btnClose;
    Ref<Text> costMoney;
    Ox::UiPopup popup;
};

/// The day's sign-in, over the till; the sign-in names, places and wires it.
class UiTipSign : public Bubble {
public:
    static Ref<UiTipSign> create();
    static Ref<UiTipSign> createAndShow() { return create(); }
    void init(const NodeRef& node);

    Ref<Button> btn;
};

/// The way to the next match-three level, over the arcade cabinet, with the player's stamina.
class UiBubbleMatchThree : public Bubble {
public:
    /// The last one shown.
    static inline Ref<UiBubbleMatchThree> ins;
    /// The highest level the restaurant offers; its general table sets it.
    static inline int levelMax = 180;

    static Ref<UiBubbleMatchThree> create();
    static void show(const Article& article);
    void init(const NodeRef& node);
    /// Into the next level, unless the feature is still locked or there is no next level.
    static void onClick();
    /// The HUD's right-hand columns would draw over it: while its place over the cabinet is under them it stands
    /// just left of them, so that it stays in reach at every window shape, and once that place is off the screen it
    /// stands past the screen's edge.
    void update(float seconds) override;

    Ref<Button> btn;
    std::unique_ptr<Common::UiMuscle> muscle;
    /// Its place over the cabinet, in the bubble layer.
    Vec3 home{0};
};

} // namespace GameSim
