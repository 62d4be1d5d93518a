// The GPU's copies of the atlas pages and of the glyph sheet, made when they are first drawn.
#pragma once

#include <future>
#include <memory>
#include <optional>

#include "Engine/render/Atlas.h"
#include "Engine/render/gl/Objects.h"

namespace Engine::Gl {

class AtlasTextures {
public:
    AtlasTextures() : pages(Atlas::pageCount()) {}

    /// Begins decoding the page on another thread, unless that has been done.
    void request(int page);
    /// Makes the page a layer of `texture`, waiting for it if need be.
    void load(int page);
    /// The array of every page that has been loaded.
    GLuint texture();

private:
    struct Page {
        std::future<std::vector<Atlas::Level>> decoding;
        bool loaded = false;
    };
    std::vector<Page> pages;
    std::optional<TextureArray> layers;
};

class GlyphTexture {
public:
    /// With every glyph rasterised so far.
    GLuint get();

private:
    std::optional<Texture2D> texture;
};

} // namespace Engine::Gl
