/*
 * Looks up templates and clips by path, testing that a template exists before fetching it, so an
 * absent one gives null.
 */
#include "GameMt/view/ResMgr.h"

#include <string>

#include "Common/audio/Sound.h"
#include "Engine/scene/Templates.h"

namespace GameMt::ResMgr {

void init() {}

Engine::NodeRef getGo(std::string_view id) {
    return Engine::Templates::exists(id) ? Engine::Templates::get(id) : nullptr;
}

Engine::AudioClipRef getAudioClip(std::string_view id) { return Common::clipAt(std::string(id)); }

} // namespace GameMt::ResMgr
