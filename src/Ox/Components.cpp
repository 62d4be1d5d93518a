/*
 * Registers LangSwitchingCom with the engine's templates under its own name, passing "key" along.
 */
#include "Ox/Components.h"

#include "Engine/scene/Templates.h"
#include "Ox/text/LangSwitching.h"

namespace Ox {

void registerOxComponents() {
    using Engine::Templates::registerComponent;
    registerComponent<LangSwitchingCom>("LangSwitchingCom", "key");
}

} // namespace Ox
