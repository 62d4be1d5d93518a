// Copies a picture onto a UI image and fits the image to the picture's proportions.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/ui/Image.h"

namespace Common {

namespace ImageSet {
/// Sprite and colour, from a picture in the world or on the UI alike; a mirrored source mirrors the image.
void set(const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Image>& source);
/// Then gives the image `size` before fitting it.
void set(const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Image>& source, Engine::Vec2i size);
/// The sprite alone.
void set(const Engine::Ref<Engine::Image>& image, const Engine::Sprite* sprite);
} // namespace ImageSet

namespace ImageOriginalProportion {
/// Keeps the image's width for a wide sprite, and its height otherwise. An image without a sprite stays as it is.
void exe(const Engine::Ref<Engine::Image>& image);
void fixWidth(const Engine::Ref<Engine::Image>& image);
void fixHeight(const Engine::Ref<Engine::Image>& image);
} // namespace ImageOriginalProportion

} // namespace Common
