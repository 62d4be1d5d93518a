// The staff panel: a cell for every entry of the roster.
#pragma once

#include "GameSim/ui/Panel.h"

namespace GameSim {

class UiEmployee : public Panel {
public:
    static Ref<UiEmployee> createAndShow();
    void init();

    static inline Ref<UiEmployee> ins;
};

} // namespace GameSim
