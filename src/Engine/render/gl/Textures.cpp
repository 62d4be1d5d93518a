#include "Engine/render/gl/Textures.h"

#include <algorithm>
#include <vector>

#include "Engine/render/Quad.h"
#include "Engine/text/GlyphCache.h"

namespace Engine::Gl {

namespace {

/// Clear texels beside a page that is smaller than its layer, as far as filtering reaches, stand for the clamped edge
/// that it would have as a texture of its own.
constexpr int ClearMargin = 2;

void clearBeside(Vec2i size, Vec2i layerSize, int level, int layer) {
    const Vec2i right(std::min(ClearMargin, layerSize.x - size.x), std::min(size.y + ClearMargin, layerSize.y));
    const Vec2i below(size.x, std::min(ClearMargin, layerSize.y - size.y));
    const std::vector<Paint> clear(static_cast<size_t>(std::max(right.x * right.y, below.x * below.y)), Paint{});
    if (right.x > 0)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, size.x, 0, layer, right.x, right.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.data());
    if (below.y > 0)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, size.y, layer, below.x, below.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.data());
}

} // namespace

void AtlasTextures::request(int page) {
    Page& entry = pages[page];
    if (!entry.loaded && !entry.decoding.valid()) entry.decoding = std::async(std::launch::async, Atlas::decode, page);
}

void AtlasTextures::load(int page) {
    Page& entry = pages[page];
    if (entry.loaded) return;
    request(page);
    const std::vector<Atlas::Level> levels = entry.decoding.get();
    if (layerCount == capacity) makeRoom();
    const int layer = layerCount++;
    glBindTexture(GL_TEXTURE_2D_ARRAY, *layers);
    for (int i = 0; i < std::min<int>(std::ssize(levels), Atlas::MipLevels); ++i) {
        const Vec2i size = levels[i].size, layerSize = glm::max(Atlas::layerSize() >> i, Vec2i(1));
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, i, 0, 0, layer, size.x, size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        levels[i].pixels.get());
        clearBeside(size, layerSize, i, layer);
    }
    layerOf[page] = static_cast<float>(layer);
    entry.loaded = true;
}

void AtlasTextures::makeRoom() {
    // Room for every page whose sprites the game has looked up keeps the copies few, and a software renderer, which
    // holds every layer of the storage in memory, no larger than it must be.
    int wanted = 0;
    for (int page = 0; page < Atlas::pageCount(); ++page) wanted += Atlas::isWanted(page) && !pages[page].loaded;
    capacity = std::max(capacity + 1, layerCount + wanted);
    auto larger = std::make_unique<TextureArray>(Atlas::layerSize(), capacity, GL_RGBA8, Atlas::MipLevels);
    if (layers) {
        const Framebuffer reading;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
        for (int layer = 0; layer < layerCount; ++layer)
            for (int level = 0; level < Atlas::MipLevels; ++level) {
                const Vec2i size = glm::max(Atlas::layerSize() >> level, Vec2i(1));
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *layers, level, layer);
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, 0, 0, size.x, size.y);
            }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    layers = std::move(larger);
}

GLuint GlyphTexture::get() {
    constexpr int Side = GlyphCache::SheetSide;
    GlyphCache::Rows changed = GlyphCache::ins().takeChangedRows();
    if (!texture) {
        texture.emplace(Vec2i(Side), GL_R8);
        // Coverage in every channel is premultiplied white.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        changed = {0, Side};
    }
    if (changed.first < changed.end) {
        glBindTexture(GL_TEXTURE_2D, *texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.first, Side, changed.end - changed.first, GL_RED, GL_UNSIGNED_BYTE,
                        GlyphCache::ins().row(changed.first));
    }
    return *texture;
}

} // namespace Engine::Gl
