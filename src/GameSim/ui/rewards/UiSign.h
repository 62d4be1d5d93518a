// The daily sign-in: a week of rewards, today's to be taken once, or twice over for a video.
#pragma once

#include "GameSim/ui/Panel.h"

namespace GameSim {

class UiSign : public Panel {
public:
    static Ref<UiSign> createAndShow();
    void init();

private:
    void onClick_Sign() const;
    void onClick_Ad();
};

} // namespace GameSim
