// A model's markup read into placed, coloured solids.
#pragma once

#include "assets/models/Pattern.h"
#include "assets/models/Shapes.h"

namespace Assets {

struct Finish {
    float gloss = 0.15f;
    float glow = 0;
    bool visible = true;
    bool castsShadow = true;
};

struct Part {
    /// In the shape's own space.
    Solid solid;
    Mat4 toModel;
    Pattern paint;
    Finish finish;
    /// Empty for a part that follows no bone.
    std::string bone;
    Mat4 toBone;

    bool isGlass() const { return paint.color.a < 1; }
};

/// A picture or a patch of colour, projected along the +z of its own space.
struct Decal {
    Mat4 toModel;
    Vec2 size;
    float depth, cornerRadius;
    Color color;
    /// At most one is given.
    std::string sprite, emoji, text;
    std::string where;
};

struct Model {
    std::vector<Part> parts;
    std::vector<Decal> decals;
};

/// `poses` turn bones away from their rest.
Model readModel(const Element& model, Purpose purpose, const std::vector<Element>& poses = {});

} // namespace Assets
