#include "Engine/render/Quad.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A software renderer samples every texture of a batch at every pixel, so there a large area is cheaper in a draw
// call of its own. These are shares of the screen: a tenth of the fullest restaurant's drawing for a few more calls,
// where smaller ones would take it near a hundred.
constexpr float LargeQuad = 0.03f;
constexpr float LargeBatch = 0.05f;

/// A quad gains at most one corner from each side of a rectangle.
struct Polygon {
    static constexpr int MaxCorners = 8;

    void add(const Corner& corner) {
        if (count < MaxCorners) corners[count++] = corner;
    }

    std::array<Corner, MaxCorners> corners;
    int count = 0;
};

Corner crossing(const Corner& inside, const Corner& outside, int axis, float edge) {
    const float t = (edge - inside.position[axis]) / (outside.position[axis] - inside.position[axis]);
    Corner cut{inside.position + (outside.position - inside.position) * t, glm::mix(inside.uv, outside.uv, t)};
    cut.position[axis] = edge;
    for (size_t i = 0; i < cut.paint.size(); ++i)
        cut.paint[i] = static_cast<uint8_t>(std::lround(glm::mix<float>(inside.paint[i], outside.paint[i], t)));
    return cut;
}

/// Keeps what lies beyond `edge` along the axis when `side` is 1, and before it when `side` is -1.
Polygon cutAt(const Polygon& polygon, int axis, float edge, float side) {
    const auto isInside = [&](const Corner& corner) { return (corner.position[axis] - edge) * side >= 0; };
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.count];
        if (isInside(from)) kept.add(from);
        if (isInside(from) != isInside(to))
            kept.add(isInside(from) ? crossing(from, to, axis, edge) : crossing(to, from, axis, edge));
    }
    return kept;
}

} // namespace

void QuadBatches::clear() {
    allQuads.clear();
    allBatches.clear();
    pagesShown.clear();
}

void QuadBatches::add(const Quad& quad, Texture texture, float coverage) {
    const uint8_t page = isAtlasPage(texture) ? static_cast<uint8_t>(texture) : 0;
    if (isAtlasPage(texture) && std::ranges::find(pagesShown, texture) == pagesShown.end())
        pagesShown.push_back(texture);
    const uint8_t slot = slotFor(isAtlasPage(texture) ? Texture::Atlas : texture, coverage);
    for (Corner& corner : allQuads.emplace_back(quad)) {
        corner.slot = slot;
        corner.page = page;
    }
    ++allBatches.back().quadCount;
    allBatches.back().coverage += coverage;
}

void QuadBatches::addClipped(const Quad& quad, Texture texture, float coverage, const Rect& clip) {
    Polygon polygon;
    for (const Corner& corner : quad) polygon.add(corner);
    for (int axis : {0, 1}) polygon = cutAt(cutAt(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);

    const auto& c = polygon.corners;
    for (int i = 1; i + 1 < polygon.count; i += 2)
        add({c[0], c[i], c[i + 1], c[std::min(i + 2, polygon.count - 1)]}, texture, i == 1 ? coverage : 0);
}

uint8_t QuadBatches::slotFor(Texture texture, float coverage) {
    const auto startBatch = [this] { allBatches.push_back({.firstQuad = static_cast<int>(allQuads.size())}); };
    const int texturesNeeded = texture == Texture::None ? 0 : 1;
    if (allBatches.empty() || (coverage > LargeQuad && allBatches.back().textureCount > texturesNeeded)) startBatch();
    if (texture == Texture::None) return MaxTextures;

    const Batch& open = allBatches.back();
    for (int slot = 0; slot < open.textureCount; ++slot)
        if (open.textures[slot] == texture) return static_cast<uint8_t>(slot);
    if (open.textureCount == MaxTextures || open.coverage > LargeBatch) startBatch();

    Batch& batch = allBatches.back();
    batch.textures[batch.textureCount] = texture;
    return static_cast<uint8_t>(batch.textureCount++);
}

} // namespace Engine
