// The message box that tells the player why a video paid nothing.
#pragma once

#include <functional>
#include <string>

namespace Common::AdDialog {

/// Opens the box with `text` under the scene's "Canvas".
void open(const std::string& text);

/// Where `open` sends the text. Tests replace it to see the boxes.
extern std::function<void(const std::string&)> opener;

} // namespace Common::AdDialog
