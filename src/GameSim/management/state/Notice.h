// What the restaurant's rules tell the player, over the restaurant's UI.
#pragma once

#include <string>

namespace GameSim::Notice {

/// The node that the restaurant's dialogs stand under.
constexpr const char* UiRootPath = "Canvas/Ui";

/// A dialog with one button.
void dialog(const std::string& text);

} // namespace GameSim::Notice
