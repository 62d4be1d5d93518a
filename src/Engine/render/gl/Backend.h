// Draws frames with OpenGL ES 3. It lives no longer than its context.
#pragma once

#include "Engine/render/gl/Painters.h"
#include "Engine/render/gl/Textures.h"

namespace Engine::Gl {

class Backend {
public:
    Backend();

    void drawToWindow(const Frame& frame);
    /// Red, green and blue, from the top row down.
    std::vector<uint8_t> drawToMemory(const Frame& frame);

private:
    void drawOffscreenPasses(const Frame& frame);
    void drawWorld(const Frame& frame);
    void drawFigures(const Frame& frame);
    void drawCanvases(const Frame& frame);
    MeshPainter& beginMeshes(const Atmosphere& atmosphere);
    GLuint textureName(Texture texture);

    AtlasTextures atlas;
    GlyphTexture glyphs;
    QuadPainter quads;
    std::optional<MeshPainter> meshes;
    std::optional<Target> world;
    std::optional<Target> figures;
};

} // namespace Engine::Gl
