// A top bar of coins and stamina for the world map, which the map's border makes unneeded.
#pragma once

#include "Common/ui/UiMoney.h"
#include "Common/ui/UiMuscle.h"

namespace Home {

class UiTop {
public:
    /// Binds the child "Top" of `node` and both counters on it.
    void init(const Engine::NodeRef& node);
    Engine::NodeRef root;
    Common::UiMoney money;
    Common::UiMuscle muscle;
};

} // namespace Home
