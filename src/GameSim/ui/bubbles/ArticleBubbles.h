// Bubbles over things: gauges, offers, and the ways out to the other two modes.
#pragma once

#include "Common/ui/UiMuscle.h"
#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

class UiTipAutoIncome : public ButtonBubble {
public:
    static Ref<UiTipAutoIncome> create();
    void showIncome(int n) const;
};

/// The attraction power, over the display board.
class UiTipCustomerAttract : public ButtonBubble {
public:
    /// There is one in a scene: a second board gets the first one's.
    static Ref<UiTipCustomerAttract> createAndShow(const Ref<Article>& article);
    void init();
    void refresh() const;
    /// No text hides the countdown.
    void showCountdown(const std::string& timeLeft) const;
    /// Celebrates power that has just been added, counting the label up to it.
    void celebrate(int added);

    static inline Ref<UiTipCustomerAttract> ins;

private:
    void countUp(int added);

    Ref<Text> text;
    Ref<Text> cd;
    /// Power that the label has yet to count.
    int uncounted = 0;
};

class UiTipObstacleRemove : public Bubble {
public:
    /// An offer that still stands is shown again, and its time starts over.
    static Ref<UiTipObstacleRemove> createAndShow(const Ref<Article>& article);
    void init(const Ref<Article>& obstacle);
    void close() const;

private:
    Ref<Article> article;
};

class UiTipRubbish : public ButtonBubble {
public:
    /// In the bubble layer; the caller places it and wires its tap.
    static Ref<UiTipRubbish> create();
};

namespace UiTipSign {
Ref<ButtonBubble> createAndShow();
} // namespace UiTipSign

namespace UiTipMerge {
void show(const Ref<Article>& article);
void onClick();
} // namespace UiTipMerge

class UiBubbleMatchThree : public ButtonBubble {
public:
    static void show(const Ref<Article>& article);
    /// Opens the next level, if the feature is unlocked.
    static void onClick();
    /// Opens the pre-level popup of the next level, or says that there is none.
    static void offerNextLevel(bool isAward);
    /// Brings the bubble into view, wiggles it and opens it.
    static void leadThere();
    void init();

    static inline Ref<UiBubbleMatchThree> ins;
    /// The highest level that can be entered from the restaurant.
    static inline int levelMax = 180;

private:
    Common::UiMuscle muscle;
};

} // namespace GameSim
