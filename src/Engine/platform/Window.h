// The window, its GL context and the real-time loop.
#pragma once

#include <optional>
#include <string>

#include "Engine/core/Math.h"

namespace Engine::Window {

/// A resizable portrait window, fitted to the display unless a size is given. Throws one clear line on failure.
void open(const std::string& title, std::optional<Vec2i> size);
/// Feeds input, steps and draws until the window is closed or the game quits.
void run();
void close();

} // namespace Engine::Window
