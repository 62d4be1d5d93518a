/*
 * Enters `EntrySceneChange` among the engine's component templates under its own class name.
 */
#include "Common/Components.h"

#include "Common/scene/SceneChange.h"
#include "Engine/scene/Templates.h"

namespace Common {

void registerCommonComponents() {
    using Engine::Templates::registerComponent;
    registerComponent<EntrySceneChange>("EntrySceneChange");
}

} // namespace Common
