// Colour that varies over a shape: stripes, planks and the like.
#pragma once

#include "Engine/core/Markup.h"
#include "assets/models/Solid.h"

namespace Assets {

class Pattern {
public:
    enum class Kind { None, Stripes, Checks, Dots, Tiles, Bricks, Planks, Rays, Speckle, Fade };

    /// `extent` is that of the shape in its own space.
    Pattern(const Element& shape, Color color, const Bounds& extent);

    /// `point` is in the shape's own space.
    Color at(const SurfacePoint& point) const;

    Kind kind;
    Color color;

private:
    /// Along and across the face that the point is on.
    Vec2 unfold(const SurfacePoint& point) const;
    Color pieces(Vec2 place) const;
    Color varied(Color base, Vec2 piece) const;

    Bounds extent;
    Color second{0};
    Vec2 tile{1};
    float gap = 0, variation = 0;
    int axis = 0;
    bool swapped = false;
};

} // namespace Assets
