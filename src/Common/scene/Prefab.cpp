/*
 * Fetches one shared template holder on the first `init` and keeps it for the process.
 */
#include "Common/scene/Prefab.h"

#include "Engine/scene/Templates.h"

namespace Common {

Prefab& Prefab::ins() {
    static Prefab prefab;
    return prefab;
}

void Prefab::init() {
    if (initFlag) return;
    initFlag = true;
    root = Engine::Templates::get(Path);
}

} // namespace Common
