// The merge board's interface root: the HUD's widgets and panels, and the layer that every popup, toast and flight of
// the mode stands on.
#pragma once

#include "Common/scene/SceneRoot.h"
#include "Common/ui/UiMoney.h"
#include "Engine/Engine.h"
#include "GameMerge/detail/UiEntityDetail.h"
#include "GameMerge/goal/UiGoal.h"
#include "GameMerge/shop/UiEntityQueue.h"
#include "GameMerge/stamina/UiMuscle.h"

namespace GameMerge {

class UiMain : public Common::SceneRoot<UiMain> {
public:
    static constexpr const char* HudTemplate = "GameMerge/Ui/Hud";

    /// Whether a scene is bound.
    static bool isUp();
    void init();

    /// "Canvas/Ui".
    Engine::NodeRef root;
    /// The HUD under the root, from its own template unless the scene carries it.
    Engine::NodeRef hud;
    UiEntityDetail entityDetail;
    UiGoal goal;
    Common::UiMoney money;
    Common::UiMoney3 money3;
    Common::UiMoney4 Money4;
    UiMuscle muscle;
    UiEntityQueue entityQueue;
};

} // namespace GameMerge
