// The root of the restaurant's UI, with its layers, the HUD, the tap feedback and the scrolling lines.
#pragma once

#include "GameSim/ui/Widget.h"
#include "GameSim/ui/hud/Overlays.h"
#include "GameSim/ui/hud/UiBorder.h"

namespace GameSim {

class UiMain : public Widget {
public:
    /// Binds "Canvas/Ui" and becomes `ins`.
    static Ref<UiMain> create();
    void init();

    static inline Ref<UiMain> ins;
    /// Set by the developer tools, to add their overlay once the HUD stands.
    static inline Action createDebugOverlay;

    // These two layers move with the world. Popups are children of `root`.
    NodeRef bubble;
    NodeRef interactive;
    UiBorder border;
    UiClickAnim clickAnim;
    UiBarrage barrage;
};

} // namespace GameSim
