#include "Engine/render/gl/Textures.h"

#include "Engine/text/GlyphCache.h"

namespace Engine::Gl {

void AtlasTextures::request(int page) {
    Page& entry = pages[page];
    if (!entry.texture && !entry.decoding.valid()) entry.decoding = std::async(std::launch::async, Atlas::decode, page);
}

GLuint AtlasTextures::get(int page) {
    Page& entry = pages[page];
    if (!entry.texture) {
        request(page);
        const std::vector<Atlas::Level> levels = entry.decoding.get();
        entry.texture = std::make_unique<Texture2D>(levels[0].size, GL_RGBA8, levels.size());
        for (int i = 0; i < std::ssize(levels); ++i)
            glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, levels[i].size.x, levels[i].size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            levels[i].pixels.get());
    }
    return *entry.texture;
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
