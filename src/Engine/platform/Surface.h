// The one SDL window with its GL context: the player's, or a hidden one for taking pictures.
#pragma once

#include <optional>
#include <string>

#include "Engine/core/Math.h"

struct SDL_Window;

namespace Engine::Gl {
class Backend;
}

namespace Engine::Surface {

/// Without a size it is fitted to the display. Both throw one clear line on failure.
void open(const std::string& title, std::optional<Vec2i> size);
/// Needs no display.
void openHidden();
void close();

bool isOpen();
SDL_Window* window();
Gl::Backend& backend();

} // namespace Engine::Surface
