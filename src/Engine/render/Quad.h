// Textured quads, the stuff of everything flat, and the batches in which they reach the GPU.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

/// What a quad samples. The values from zero up are the pages of the sprite atlas, which the GPU holds as the layers
/// of one texture, `Atlas`: a batch samples it once whichever of its pages each quad shows.
enum class Texture : int16_t { None = -1, Glyphs = -2, Figures = -3, World = -4, Atlas = -5 };

inline bool isAtlasPage(Texture texture) { return static_cast<int>(texture) >= 0; }

/// Red, green, blue and alpha, premultiplied: with no alpha it adds light instead of covering.
using Paint = std::array<uint8_t, 4>;

struct Corner {
    Vec3 position;
    Vec2 uv;
    Paint paint;
    /// Which of its batch's textures the quad samples; one past them for none.
    uint8_t slot = 0;
    /// The layer of `Texture::Atlas`, when that is what the slot holds.
    uint8_t page = 0;
};

/// The corners in order round the edge.
using Quad = std::array<Corner, 4>;

/// The upright box around the corners' x and y.
inline Rect boundsOf(const Quad& quad) {
    const Vec2 a(quad[0].position), b(quad[1].position), c(quad[2].position), d(quad[3].position);
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

/// Quads in drawing order, cut into as few draw calls as is worth while.
class QuadBatches {
public:
    static constexpr int MaxTextures = 4;

    struct Batch {
        std::array<Texture, MaxTextures> textures{};
        int textureCount = 0;
        int firstQuad = 0;
        int quadCount = 0;
        /// The sum of its quads' shares of the screen.
        float coverage = 0;
    };

    void clear();
    /// `coverage` is the share of the screen that the quad fills.
    void add(const Quad& quad, Texture texture, float coverage);
    /// Adds the part of the quad that lies inside `clip`.
    void addClipped(const Quad& quad, Texture texture, float coverage, const Rect& clip);

    std::span<const Quad> quads() const { return allQuads; }
    std::span<const Batch> batches() const { return allBatches; }
    /// Every atlas page that some quad shows, each once.
    std::span<const Texture> pages() const { return pagesShown; }

private:
    uint8_t slotFor(Texture texture, float coverage);

    std::vector<Quad> allQuads;
    std::vector<Batch> allBatches;
    std::vector<Texture> pagesShown;
};

} // namespace Engine
