// A lit mesh: among the sprites of a canvas, or under the perspective camera when its root is no canvas.
#pragma once

#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Mesh : public Copyable<Mesh> {
public:
    /// By resource path. A missing mesh is logged as an error and draws nothing.
    void setMesh(std::string_view path);

    Color tint = White;

    void load(const Element& element) override;
    void draw(DrawList& list) override;
};

} // namespace Engine
