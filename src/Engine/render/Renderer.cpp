/*
 * Builds a frame from the scene, then counts its cost, draws it to the window or reads it back as
 * an image. Each entry point builds its own frame, and all share one draw list.
 */
#include "Engine/render/Renderer.h"

#include <stb_image_write.h>

#include "Engine/platform/Surface.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/MeshAsset.h"
#include "Engine/render/gl/Backend.h"

namespace Engine::Renderer {
namespace {

const Frame& buildFrame() {
    // Static because the returned frame lives inside the list; the next build overwrites it.
    static DrawList list;
    return list.build();
}

} // namespace

Stats buildDrawList() {
    const Frame& frame = buildFrame();
    Stats stats;
    for (const QuadBatches* quads : {&frame.sky, &frame.worldQuads, &frame.canvasQuads}) {
        stats.drawCalls += static_cast<int>(quads->batches().size());
        stats.triangles += static_cast<int>(quads->quads().size()) * 2;
    }
    const auto count = [&](const MeshDraw& draw) {
        stats.triangles += static_cast<int>(draw.mesh->data.indices.size()) / 3;
    };
    for (const MeshDraw& draw : frame.worldMeshes) count(draw);
    // Triangles count per draw but calls per run: 50 copies of a 20-triangle mesh in one run add
    // 1000 triangles and one call.
    stats.drawCalls += static_cast<int>(frame.worldMeshRuns.size());
    for (const Figure& figure : frame.figures) count(figure.draw);
    stats.drawCalls += static_cast<int>(frame.figures.size());
    return stats;
}

void drawFrame() { Surface::backend().drawToWindow(buildFrame()); }

Shot takeShot() {
    if (!Surface::isOpen()) Surface::openHidden();
    const Frame& frame = buildFrame();
    return {frame.windowPixels, Surface::backend().drawToMemory(frame)};
}

void saveShot(const std::filesystem::path& pngFile) {
    const Shot shot = takeShot();
    std::error_code reportedByTheWrite;
    // An error here is ignored, as a bare file name has no parent folder to make and a folder that
    // is truly lacking makes the write fail.
    std::filesystem::create_directories(pngFile.parent_path(), reportedByTheWrite);
    if (!stbi_write_png(pngFile.c_str(), shot.size.x, shot.size.y, 3, shot.rgb.data(), 0))
        throw std::runtime_error("Cannot write " + pngFile.string());
}

Color Shot::at(Vec2i pixel) const {
    // Rows are packed with three bytes a pixel: at width 100, pixel (2, 1) starts at (100 + 2) * 3
    // = 306.
    const size_t red = (static_cast<size_t>(pixel.y) * size.x + pixel.x) * 3;
    return rgba(rgb.at(red), rgb.at(red + 1), rgb.at(red + 2));
}

} // namespace Engine::Renderer
