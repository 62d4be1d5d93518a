// Turns the scene into pictures with OpenGL ES 3.
#pragma once

#include <filesystem>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine::Renderer {

struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};

struct Shot {
    /// `pixel` counts from the top left.
    Color at(Vec2i pixel) const;

    Vec2i size{0};
    std::vector<uint8_t> rgb;
};

/// Walks the scene and builds this frame's draw list. Needs no GL.
Stats buildDrawList();
/// Builds the draw list and draws it into the window, which must be open.
void drawFrame();
/// Draws this frame at the screen's size, opening a hidden context when there is no window.
/// Throws when there is no GL driver.
Shot takeShot();
/// Also throws when the file cannot be written.
void saveShot(const std::filesystem::path& pngFile);

} // namespace Engine::Renderer
