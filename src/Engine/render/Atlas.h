// The pages on which the sprites lie, as pixels. Only the GL backend asks for them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine::Atlas {

/// Every page has this many levels. Beyond these, the padding between sprites would no longer keep neighbours apart.
constexpr int MipLevels = 4;

/// Premultiplied RGBA, from the top row down.
struct Level {
    /// The decoder hands over its own buffer, so every level's pixels are released as a C allocation.
    struct Release {
        void operator()(uint8_t* pixels) const { std::free(pixels); }
    };

    Vec2i size{0};
    std::unique_ptr<uint8_t[], Release> pixels;
};

int pageCount();
/// The size of the GPU's layers, each of which holds a page in its top left corner: the sprites' coordinates are
/// fractions of it.
Vec2i layerSize();
/// Whether any sprite of the page has been looked up, so that it is likely to be drawn soon.
bool isWanted(int page);
/// The page and its mipmaps. Safe on any thread. Throws when the file is damaged.
std::vector<Level> decode(int page);

} // namespace Engine::Atlas
