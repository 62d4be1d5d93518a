/*
 * Sets a screen size, runs the adjustment on a fresh camera and compares the resulting field of
 * view.
 */
#include "Ox/extras/render/CameraAdjust.h"

#include "Engine/ui/Canvas.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class CameraAdjustTest : public EngineTest {};

} // namespace

TEST_F(CameraAdjustTest, OnlyAScreenTallerThanTheDesignWidensTheView) {
    const Vec2 design(1080, 1920);
    // Only proportions count: 540x1170 scaled to the design's width is 1080x2340, so both give 40
    // * 1.21875 = 48.75.
    for (const auto& [screen, widened] : {std::pair{Vec2i(1080, 2340), 2340.0f / 1920},
                                          {Vec2i(1440, 1920), 1.0f},
                                          {Vec2i(540, 1170), 2340.0f / 1920},
                                          {Vec2i(1080, 1920), 1.0f}}) {
        Screen::setPixelSize(screen);
        Camera camera;
        camera.fieldOfView = 40;
        Ox::Engine::CameraAdjust::Exe(design, camera);
        EXPECT_FLOAT_EQ(camera.fieldOfView, 40 * widened) << screen.x << "x" << screen.y;
    }
}
