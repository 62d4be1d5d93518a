// The three boosts: a wave of customers, more attraction power, and the idle income.
#pragma once

#include "GameSim/ui/Panel.h"

namespace GameSim {

/// A wave of customers for a video, with a cooldown that outlasts a restart.
class UiPublicity : public Panel {
public:
    static Ref<UiPublicity> createAndShow();
    /// The string with its "{Range1}" and "{Range2}" filled by the size of a wave.
    static std::string withRange(std::string_view key);
    void init();

private:
    void refreshCd() const;

    NodeRef item;
};

class UiCustomerAttractPowerAdd : public Panel {
public:
    static Ref<UiCustomerAttractPowerAdd> createAndShow();
    void init();
};

/// Collects the idle income once, or twice over for a video.
class UiAutoIncomeReceive : public Panel {
public:
    static Ref<UiAutoIncomeReceive> createAndShow();
    void init();
};

} // namespace GameSim
