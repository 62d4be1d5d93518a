// The two kinds of draw call: batches of quads, and meshes.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "Engine/render/Frame.h"
#include "Engine/render/gl/Objects.h"

namespace Engine::Gl {

class QuadPainter {
public:
    using TextureLookup = std::function<GLuint(Texture)>;

    explicit QuadPainter(TextureLookup lookup);
    /// `layerOfPage` tells where each atlas page lies in `Texture::Atlas`.
    void draw(const QuadBatches& quads, const Mat4& projection, std::span<const float> layerOfPage,
              Vec2 fogRange = Vec2(0));

private:
    void growIndices(size_t quadCount);
    /// `atlasSlot` is `textureCount` when the batch shows no atlas page.
    const Program& programFor(int textureCount, int atlasSlot);

    TextureLookup textureName;
    Geometry geometry;
    size_t indexedQuads = 0;
    static constexpr size_t Counts = QuadBatches::MaxTextures + 1;
    std::array<std::array<std::optional<Program>, Counts>, Counts> programs;
};

class MeshPainter {
public:
    MeshPainter();
    /// Readies the program for a run of `draw` calls.
    void begin(const Atmosphere& atmosphere) const;
    /// Draws of one rigid mesh turned one way, at most `MeshRun::MostDraws`, or any one draw.
    void draw(std::span<const MeshDraw> draws, std::span<const Mat4> frameBones, const Mat4& projection);

private:
    void bind(const MeshAsset& mesh);

    Program program;
    GLint bonesUniform, projectionUniform, tintsUniform;
    std::unordered_map<const MeshAsset*, Geometry> uploaded;
};

} // namespace Engine::Gl
