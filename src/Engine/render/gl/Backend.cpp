#include "Engine/render/gl/Backend.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine::Gl {
namespace {

/// What shows where a scene draws nothing.
const Color Backdrop = rgba(58, 35, 28);

void clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

const Target& sized(std::optional<Target>& target, Vec2i size, Target::Depth depth) {
    return target && target->size == size ? *target : target.emplace(size, depth);
}

/// Ignores z, so that no depth on a canvas can clip anything.
Mat4 flatProjection(const Rect& area) {
    Mat4 projection = glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y);
    projection[2][2] = 0;
    return projection;
}

} // namespace

Backend::Backend() : quads([this](Texture texture) { return textureName(texture); }) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Backend::drawToWindow(const Frame& frame) {
    // A page whose sprites the game has looked up is decoded ahead, so that a panel opens without a hitch.
    for (int page = 0; page < Atlas::pageCount(); ++page)
        if (Atlas::isWanted(page)) atlas.request(page);

    drawOffscreenPasses(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.windowPixels.x, frame.windowPixels.y);
    drawCanvases(frame);
}

std::vector<uint8_t> Backend::drawToMemory(const Frame& frame) {
    drawOffscreenPasses(frame);
    const Target target(frame.windowPixels, Target::Depth::None);
    target.begin();
    drawCanvases(frame);

    const Vec2i size = target.size;
    std::vector<Paint> bottomUp(static_cast<size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> rgb;
    rgb.reserve(bottomUp.size() * 3);
    for (int y = size.y - 1; y >= 0; --y)
        for (const Paint& pixel : std::span(bottomUp).subspan(static_cast<size_t>(y) * size.x, size.x))
            rgb.insert(rgb.end(), pixel.begin(), pixel.begin() + 3);
    return rgb;
}

void Backend::drawOffscreenPasses(const Frame& frame) {
    // All the pages of this frame decode side by side before the first is waited for.
    const std::array<const QuadBatches*, 2> lists{&frame.worldQuads, &frame.canvasQuads};
    for (const QuadBatches* list : lists)
        for (Texture page : list->pages()) atlas.request(static_cast<int>(page));
    for (const QuadBatches* list : lists)
        for (Texture page : list->pages()) atlas.load(static_cast<int>(page));

    if (frame.world)
        drawWorld(frame);
    else
        world.reset();
    if (!frame.figures.empty()) drawFigures(frame);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void Backend::drawWorld(const Frame& frame) {
    const WorldPass& pass = *frame.world;
    sized(world, frame.canvasPixels, Target::Depth::Multisampled).begin();
    clear(Backdrop, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Meshes of full tint hide what lies behind them: they go first and unblended, which gives the very same pixels
    // for less work, and the sky after them fills only what they left, behind the translucent ones.
    const std::span<const MeshDraw> draws = frame.worldMeshes;
    const auto drawRuns = [&](MeshPainter& painter, bool opaque) {
        for (const MeshRun& run : frame.worldMeshRuns)
            if ((draws[run.first].tint.a >= 1) == opaque)
                painter.draw(draws.subspan(run.first, run.count), frame.bones, pass.projection);
    };
    MeshPainter& painter = beginMeshes(pass.atmosphere);
    glDisable(GL_BLEND);
    drawRuns(painter, true);
    glEnable(GL_BLEND);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    quads.draw(frame.sky, Mat4(1), atlas.layerOfPage());
    glDepthMask(GL_TRUE);
    painter.begin(pass.atmosphere);
    glEnable(GL_CULL_FACE);
    drawRuns(painter, false);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    quads.draw(frame.worldQuads, pass.projection, atlas.layerOfPage(), pass.atmosphere.fogRange);
    glDepthMask(GL_TRUE);
    world->end();
}

void Backend::drawFigures(const Frame& frame) {
    sized(figures, frame.figureSheetSize, Target::Depth::Plain).begin();
    // The sheet keeps the size of the busiest frame so far, but a frame reads only its own cells and the gaps beside
    // them, which lie together in the sheet's corner: the rest is not worth clearing.
    Vec2i used(0);
    for (const Figure& figure : frame.figures) used = glm::max(used, figure.cellCorner + figure.cellSize + 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, used.x, used.y);
    clear(Color(0), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    MeshPainter& painter = beginMeshes({});
    glDisable(GL_BLEND);
    for (const Figure& figure : frame.figures) {
        glViewport(figure.cellCorner.x, figure.cellCorner.y, figure.cellSize.x, figure.cellSize.y);
        painter.draw({&figure.draw, 1}, frame.bones, figure.projection);
    }
    glEnable(GL_BLEND);
}

void Backend::drawCanvases(const Frame& frame) {
    clear(Backdrop, GL_COLOR_BUFFER_BIT);
    quads.draw(frame.canvasQuads, flatProjection(frame.windowRect), atlas.layerOfPage());
}

MeshPainter& Backend::beginMeshes(const Atmosphere& atmosphere) {
    if (!meshes) meshes.emplace();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    meshes->begin(atmosphere);
    return *meshes;
}

GLuint Backend::textureName(Texture texture) {
    switch (texture) {
    case Texture::Glyphs: return glyphs.get();
    case Texture::Figures: return figures->texture;
    case Texture::World: return world->texture;
    default: return atlas.texture();
    }
}

} // namespace Engine::Gl
