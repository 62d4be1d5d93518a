// A shipped mesh, with what drawing needs to know about it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/core/MeshData.h"

namespace Engine {

struct MeshAsset {
    struct Box {
        Vec3 center;
        Vec3 half;
    };

    explicit MeshAsset(MeshData source);
    /// Read at first use and kept for the whole process. A damaged file is logged as an error and yields null.
    static const MeshAsset* get(std::string_view path);
    static bool exists(std::string_view path);

    MeshData data;
    /// Around the vertices of each bone that has any. A mesh without bones counts as one bone.
    std::vector<std::optional<Box>> boneBoxes;
};

} // namespace Engine
