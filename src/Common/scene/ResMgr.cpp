/*
 * Answers template requests through one process-wide object that forwards each id to
 * `Engine::Templates`.
 */
#include "Common/scene/ResMgr.h"

#include "Engine/scene/Templates.h"

namespace Common {

ResMgr& ResMgr::ins() {
    static ResMgrRes shipped;
    return shipped;
}

Engine::NodeRef ResMgrRes::getGo(std::string_view id) { return Engine::Templates::get(id); }

} // namespace Common
