// The GPU's copies of the atlas pages and of the glyph sheet, made when they are first drawn.
#pragma once

#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/render/Atlas.h"
#include "Engine/render/gl/Objects.h"

namespace Engine::Gl {

class AtlasTextures {
public:
    AtlasTextures() : pages(Atlas::pageCount()), layerOf(std::max(Atlas::pageCount(), 1), 0.0f) {}

    /// Begins decoding the page on another thread, unless that has been done.
    void request(int page);
    /// Makes the page a layer of `texture`, waiting for it if need be.
    void load(int page);
    /// The array of every page that has been loaded.
    GLuint texture() const { return layers ? GLuint(*layers) : 0; }
    /// The layer of each page in `texture`, by page.
    std::span<const float> layerOfPage() const { return layerOf; }

private:
    struct Page {
        std::future<std::vector<Atlas::Level>> decoding;
        bool loaded = false;
    };
    void makeRoom();

    std::vector<Page> pages;
    /// The pages take layers as they are first drawn, so that the texture holds no more of them than a game shows.
    std::vector<float> layerOf;
    int layerCount = 0;
    int capacity = 0;
    std::unique_ptr<TextureArray> layers;
};

class GlyphTexture {
public:
    /// With every glyph rasterised so far.
    GLuint get();

private:
    std::optional<Texture2D> texture;
};

} // namespace Engine::Gl
