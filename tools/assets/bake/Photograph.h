// Draws a stage: smooth edges, soft shadows, and the shadow that it throws on a clear ground.
#pragma once

#include "assets/bake/Stage.h"

namespace Assets {

struct Shot {
    /// From the model's space, whose plane y = 0 is the ground.
    Mat4 toView{1};
    /// In view space.
    Vec2 topLeft{0};
    Vec2i pixels{0};
    float pixelsPerUnit = 1;
    float groundShadow = 0;
    /// The ground shadow dies away within this many pixels of the picture's edge.
    float shadowFadePixels = 0;
};

Picture photograph(const Stage& stage, const Shot& shot);

} // namespace Assets
