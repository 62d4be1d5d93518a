// What the restaurant's rules tell the player, over the restaurant's UI.
#pragma once

#include <string>

#include "Common/ui/Dialogs.h"
#include "Engine/ui/Button.h"

namespace GameSim::Notice {

/// The node that the restaurant's dialogs stand under.
constexpr const char* UiRootPath = "Canvas/Ui";

/// A dialog with one button.
Engine::Ref<Common::UiDialog> dialog(const std::string& text);
/// The dialog of something the player asked for and cannot have, with the refusal sound that every refusal of the
/// restaurant makes.
Engine::Ref<Common::UiDialog> refuse(const std::string& text);

/// Gives a dialog's button the text of another key, which it keeps when the language changes.
void relabel(const Engine::Ref<Engine::Button>& button, const std::string& key);

} // namespace GameSim::Notice
