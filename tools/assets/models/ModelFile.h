// The sprites and meshes that a file of models asks for. See docs/models.md.
#pragma once

#include <set>
#include <string>

#include "Engine/core/Markup.h"
#include "assets/sprites/SpriteLibrary.h"

namespace Assets {

struct MeshSource {
    std::string name;
    /// "file:line".
    std::string where;
    /// See `Cache::obtain`.
    std::string recipe;
    /// The bytes of the mesh file.
    std::function<std::string()> build;
};

struct ModelOutputs {
    std::vector<SpriteSource> sprites;
    std::vector<MeshSource> meshes;
};

/// The elements that model files are written in, which no definition of the shared styles may take over.
std::set<std::string, std::less<>> modelElements();

/// `root` is the expanded file and `path` its resource path. A `<library>` makes nothing.
ModelOutputs readModelFile(Element root, const std::string& path);

} // namespace Assets
