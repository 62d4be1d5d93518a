// A lit mesh: among the sprites of a canvas, or under the perspective camera when its root is no canvas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

struct MeshAsset;

/// The part that an inactive bone carries is not drawn.
class Mesh : public Copyable<Mesh> {
public:
    /// By resource path. A missing mesh is logged as an error and draws nothing.
    void setMesh(std::string_view path);

    Color tint = White;

    void onAttach() override;
    void load(const Element& element) override;
    void draw(DrawList& list) override;

private:
    /// Reads the mesh and finds its bones, which is put off until it is first drawn.
    void bind();

    std::string meshPath;
    const MeshAsset* asset = nullptr;
    std::vector<NodeRef> bones;
};

} // namespace Engine
