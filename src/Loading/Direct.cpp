// The start that skips the title screen's resources and consent.
#include "Common/InitCommon.h"
#include "Engine/scene/Scenes.h"
#include "Loading/FirstCheck.h"
#include "Loading/Init.h"

namespace Loading {

void Init::direct() {
    Common::InitCommon::exe();
    FirstCheck::exe();
    Engine::Scenes::load(FirstScene);
}

} // namespace Loading
