#include "Ox/extras/render/CameraAdjust.h"

#include <cmath>

#include "Engine/ui/Canvas.h"

namespace Ox::Engine::CameraAdjust {

void Exe(::Engine::Vec2 ManualSize, ::Engine::Camera& camera) {
    const ::Engine::Vec2 screen(::Engine::Screen::pixelSize());
    const float fitted = screen.y / screen.x > ManualSize.y / ManualSize.x
                             ? std::round(ManualSize.x / screen.x * screen.y)
                             : ManualSize.y;
    camera.fieldOfView *= fitted / ManualSize.y;
}

} // namespace Ox::Engine::CameraAdjust
