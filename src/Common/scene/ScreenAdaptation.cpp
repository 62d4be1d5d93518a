#include "Common/scene/ScreenAdaptation.h"

#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"

namespace Common::ScreenAdaptation {

using Engine::Canvas;

bool exe() {
    // Every canvas shares the screen's scale, so the scene's own canvas stands for all of them.
    Engine::Scenes::find("Canvas")->get<Canvas>();
    const Engine::Vec2 pixels(Engine::Screen::pixelSize());
    const float shape = pixels.x / pixels.y;
    return Canvas::setMatch(shape > WidestMatchedByWidth ? Canvas::Match::Height : Canvas::Match::Width);
}

void startRealtime() {}

} // namespace Common::ScreenAdaptation
