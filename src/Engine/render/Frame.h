// One frame's picture as plain data: what the draw list makes and the GL backend draws.
//
// There are three passes. The camera's world goes into `Texture::World`. Each mesh that stands on a canvas, a
// "figure", goes into a cell of `Texture::Figures` at twice its size. The canvas quads then show both like any sprite,
// so a figure is ordered, clipped and faded as a whole, has smooth edges, and breaks no batch.
#pragma once

#include <optional>
#include <vector>

#include "Engine/core/MeshData.h"
#include "Engine/render/Quad.h"

namespace Engine {

struct MeshAsset;

struct MeshDraw {
    const MeshAsset* mesh = nullptr;
    /// Where its matrices, from each bone to view space, begin in `Frame::bones`.
    int firstBone = 0;
    Color tint = White;
    bool mirrored = false;
};

/// Draws of the world that the GPU makes in one call: `count` of them from `first` on. Beyond one, they are copies of
/// one rigid mesh turned one way, each with its own bone and tint, so that a forest of one tree costs a call or two.
struct MeshRun {
    static constexpr size_t MostDraws = MeshData::MaxBones;

    int first = 0;
    int count = 0;
};

struct Figure {
    MeshDraw draw;
    /// From view space to the cell.
    Mat4 projection{1};
    Vec2i cellCorner{0};
    Vec2i cellSize{0};
};

struct Atmosphere {
    Color skyTop = rgba(112, 196, 245);
    Color skyBottom = rgba(226, 246, 255);
    Color fogColor = skyBottom;
    /// The distances at which the fog begins and at which it hides everything; equal for no fog.
    Vec2 fogRange{0};
};

struct WorldPass {
    Mat4 view{1};
    Mat4 projection{1};
    Atmosphere atmosphere;
};

struct Frame {
    /// The canvas within the window, in pixels.
    Vec2i canvasPixels{0};
    Vec2i windowPixels{0};
    /// The window in canvas world space.
    Rect windowRect;

    std::vector<Mat4> bones;

    std::optional<WorldPass> world;
    /// In clip space, on the far plane.
    QuadBatches sky;
    /// The opaque first, then the translucent in their order.
    std::vector<MeshDraw> worldMeshes;
    /// Cover `worldMeshes` in order; none holds both opaque and translucent draws.
    std::vector<MeshRun> worldMeshRuns;
    /// In view space.
    QuadBatches worldQuads;

    std::vector<Figure> figures;
    Vec2i figureSheetSize{0};

    QuadBatches canvasQuads;
};

} // namespace Engine
