// The primitives that models are written in. See docs/models.md.
#pragma once

#include "Engine/core/Markup.h"
#include "assets/models/Solid.h"

namespace Assets {

/// What a model is being read for.
enum class Purpose { Mesh, Sprite };

/// How finely curves are cut.
struct Detail {
    Purpose purpose = Purpose::Sprite;
    float factor = 1;
    /// Round a shape of a mesh; 0 leaves it to the shape's size.
    int segments = 0;
    /// How much the shape is scaled where it stands.
    float magnification = 1;

    int segmentsFor(float radius) const;
};

/// The tags of every shape.
std::vector<std::string> shapeNames();
/// In its own space, before its `pos`, `rot` and `scale`. Fails on an element that is no shape.
Solid readShape(const Element& shape, const Detail& detail);

} // namespace Assets
