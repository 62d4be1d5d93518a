// A bubble over a piece of furniture that offers to spread the word about the bistro. Nothing puts it up yet.
#pragma once

#include "GameSim/ui/bubbles/Bubble.h"

namespace GameSim {

class UiTipPublicity : public Bubble {
public:
    static Ref<UiTipPublicity> create();
    static Ref<UiTipPublicity> createAndShow(const Article& article);
    void init(const NodeRef& node);
    /// Says how many guests a promotion brings.
    static void ad();

    Ref<Button> btn;
};

} // namespace GameSim
