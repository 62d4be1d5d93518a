// Widens a camera's view on a screen relatively taller than the design, so that the design's width stays in view.
#pragma once

#include "Engine/render/Camera.h"

namespace Ox::Engine::CameraAdjust {

/// `ManualSize` is the design's width and height in pixels. Each call widens again: call it once per camera.
void Exe(::Engine::Vec2 ManualSize, ::Engine::Camera& camera);

} // namespace Ox::Engine::CameraAdjust
