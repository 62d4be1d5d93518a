// Gives every button below a node the older player's click sound, and its close buttons the closing sound.
#pragma once

#include <functional>

#include "Engine/scene/Node.h"
#include "Ox/extras/audio/Audio.h"

namespace Ox::ButtonClickSoundSetter {

/// Read at each click, so replacing one changes the sound of every wired button.
inline std::function<void()> OnClick = [] { Audio::Instance().Play("click_button"); };
inline std::function<void()> OnClosePage = [] { Audio::Instance().Play("close_page"); };

/// Inactive nodes included. Running it again adds no second listener.
void SetupAll(const Engine::NodeRef& root);

} // namespace Ox::ButtonClickSoundSetter
