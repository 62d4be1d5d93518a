// Triangle meshes as the asset build ships them, in "meshes/PATH.mesh".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

struct MeshData {
    static constexpr size_t MaxBones = 32;

    struct Vertex {
        /// In the space of the vertex's bone, or of the mesh's node when the mesh has no bones.
        Vec3 position;
        Vec3 normal;
        /// sRGB; the fourth byte is gloss.
        std::array<uint8_t, 4> color;
        uint32_t bone;
    };

    std::vector<Vertex> vertices;
    /// Triangles; cross(b - a, c - a) points outward.
    std::vector<uint32_t> indices;
    /// Names of the nodes below the mesh's node that carry its parts. Every vertex follows one bone rigidly.
    std::vector<std::string> bones;
    /// Around the mesh at rest, in the space of the mesh's node.
    Vec3 boundsMin{0}, boundsMax{0};

    std::string serialize() const;
    /// Throws `ContentError` on damaged data.
    static MeshData deserialize(std::string_view bytes);
};

} // namespace Engine
