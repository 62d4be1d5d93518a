// Where the level's templates and sound clips come from: the shipped resources, by path such as "Game/Ui/EnterLevel".
#pragma once

#include <string_view>

#include "Engine/audio/Audio.h"
#include "Engine/scene/Node.h"

namespace GameMt::ResMgr {

/// The level loads its templates when they are used, so there is nothing to prepare with the process.
void init();
/// The template itself, which the caller copies; none, quietly, while the content has no such template.
Engine::NodeRef getGo(std::string_view id);
/// None, quietly, while the content has no such clip.
Engine::AudioClipRef getAudioClip(std::string_view id);

} // namespace GameMt::ResMgr
