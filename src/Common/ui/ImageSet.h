// Copies a picture onto an image and fits the image to the picture's proportions.
#pragma once

#include "Engine/Engine.h"

namespace Common {
using namespace Engine;

namespace ImageSet {
/// Sprite and colour; a mirrored source mirrors the image.
void set(const Ref<Image>& image, const Ref<Image>& source);
void set(const Ref<Image>& image, const Ref<Image>& source, Vec2i size);
void set(const Ref<Image>& image, const Sprite* sprite);
} // namespace ImageSet

namespace ImageOriginalProportion {
/// Keeps the image's width for a wide sprite, and its height otherwise.
void exe(const Ref<Image>& image);
void fixWidth(const Ref<Image>& image);
void fixHeight(const Ref<Image>& image);
} // namespace ImageOriginalProportion

} // namespace Common
