// The restaurant's interface root: the layer that popups stand on, the two layers that pan with the world, and the HUD.
#pragma once

#include "Common/scene/SceneRoot.h"
#include "Engine/scene/Node.h"
#include "GameSim/ui/UiClickAnim.h"
#include "GameSim/ui/hud/UiBorder.h"
#include "GameSim/ui/story/UiBarrage.h"

namespace GameSim {

struct UiMain : Common::SceneRoot<UiMain> {
    /// Binds the scene that was just built; it must run before any bubble is shown or the world is touched.
    void init();

    /// Set by the developer's build, to lay its overlay over the restaurant once the HUD stands.
    static inline Engine::Action createDebugOverlay;

    /// "Canvas/Ui". Every popup of the restaurant is its child, drawn in the order of its children.
    Engine::NodeRef root;
    /// Bubbles and bars that stand over people and furniture; it pans with the world.
    Engine::NodeRef bubble;
    /// A further layer that pans with the world, hidden while a story plays.
    Engine::NodeRef interactive;
    /// Where the last tap on the world landed.
    UiClickAnim clickAnim;
    UiBorder border;
    /// The strip that news crosses.
    UiBarrage barrage;
};

} // namespace GameSim
