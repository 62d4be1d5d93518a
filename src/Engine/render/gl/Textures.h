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
    /// Waits for the page if need be.
    GLuint get(int page);

private:
    struct Page {
        std::future<std::vector<Atlas::Level>> decoding;
        std::unique_ptr<Texture2D> texture;
    };
    std::vector<Page> pages;
};

class GlyphTexture {
public:
    /// With every glyph rasterised so far.
    GLuint get();

private:
    std::optional<Texture2D> texture;
};

} // namespace Engine::Gl
