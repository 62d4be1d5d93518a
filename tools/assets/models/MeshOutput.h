// A model as a mesh that the game draws live.
#pragma once

#include "Engine/core/Markup.h"
#include "Engine/core/MeshData.h"

namespace Assets {

/// `output` is the `<mesh>` element that asks for it.
Engine::MeshData buildMesh(const Engine::Element& model, const Engine::Element& output);

} // namespace Assets
