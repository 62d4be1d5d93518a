/*
 * Reads the shipped sprite list once, on first use, into a table that lasts for the whole process,
 * and decodes atlas pages from disk on demand. Sprite lookups and the page queries share that
 * table: looking up a sprite marks its page as wanted, and the renderer reads the mark to decode
 * the page ahead. Texture coordinates are fractions of a common layer size, so that size is
 * settled before the first sprite is read. Pixels are touched only in `decode`, which
 * premultiplies a page and then builds its smaller levels.
 */
#include "Engine/render/Sprite.h"

#include <stb_image.h>
#include <pugixml.hpp>

#include <map>

#include "Engine/core/Log.h"
#include "Engine/core/Markup.h"
#include "Engine/platform/Files.h"
#include "Engine/render/Atlas.h"

namespace Engine {
namespace {

constexpr int Channels = 4;

// Overwrites the fallback number by number, so a short list keeps the rest: "0.25" over a fallback
// of 0.5 gives 0.25, 0.5, 0.5, 0.5. Numbers past the fourth are dropped.
Vec4 numbersIn(pugi::xml_attribute attribute, Vec4 fallback) {
    const std::vector<float> numbers = tryParseNumbers(attribute.value()).value_or(std::vector<float>());
    for (int i = 0; i < std::min<int>(std::ssize(numbers), Vec4::length()); ++i) fallback[i] = numbers[i];
    return fallback;
}

Vec2i pairIn(pugi::xml_node node, const char* x, const char* y) {
    return {node.attribute(x).as_int(), node.attribute(y).as_int()};
}

// `layerSize` must be the final size of a layer, not that of the sprite's own page. With a layer
// of 256 by 256, a sprite at 0,0 of 64 by 32 gets uv from (0, 0.125) to (0.25, 0): the lower edge
// comes first.
Sprite readSprite(pugi::xml_node entry, int page, Vec2 layerSize) {
    const Vec2 topLeft = Vec2(pairIn(entry, "x", "y")) / layerSize;
    const Vec2 bottomRight = topLeft + Vec2(pairIn(entry, "w", "h")) / layerSize;
    const Vec4 border = numbersIn(entry.attribute("border"), Vec4(0));
    return {.name = entry.attribute("name").value(),
            .size = Vec2(numbersIn(entry.attribute("size"), Vec4(0))),
            .pivot = Vec2(numbersIn(entry.attribute("pivot"), Vec4(0.5f))),
            .border = {border[0], border[1], border[2], border[3]},
            .atlas = page,
            .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

struct Catalog {
    Catalog() {
        const std::filesystem::path file = Files::shippedFolder() / "sprites.xml";
        pugi::xml_document document;
        if (!document.load_file(file.c_str())) Log::error("Cannot read {}", file.string());
        // Whole multiples of the smallest mipmap keep every level of a page aligned with its layer.
        constexpr int Alignment = 1 << (Atlas::MipLevels - 1);
        // Takes the largest page on each axis, rounded up; with an alignment of 8, a width of 1001
        // becomes (1001 + 7) / 8 * 8 = 1008. It needs a pass of its own, since a later page may
        // still enlarge the layer.
        for (pugi::xml_node atlas : document.child("sprites").children("atlas"))
            layerSize = glm::max(layerSize, (pairIn(atlas, "width", "height") + Alignment - 1) / Alignment * Alignment);
        for (pugi::xml_node atlas : document.child("sprites").children("atlas")) {
            // The number of files so far is this page's index, so the file is pushed only after
            // its sprites. When a name repeats, `emplace` keeps the first sprite.
            for (pugi::xml_node entry : atlas.children("sprite"))
                sprites.emplace(entry.attribute("name").value(),
                                readSprite(entry, static_cast<int>(files.size()), Vec2(layerSize)));
            files.push_back(Files::shippedFolder() / atlas.attribute("file").value());
        }
        wanted.resize(files.size());
    }

    // Map nodes never move, so pointers from `Sprites::get` stay valid.
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<std::filesystem::path> files;
    std::vector<bool> wanted;
    Vec2i layerSize{1};
};

Catalog& catalog() {
    static Catalog instance;
    return instance;
}

Atlas::Level readPremultiplied(const std::filesystem::path& file) {
    Atlas::Level level;
    // The decoder's buffer becomes the level as it is: a page is many megabytes, and a copy of it costs as much again
    // in fresh memory as in copying.
    level.pixels.reset(stbi_load(file.c_str(), &level.size.x, &level.size.y, nullptr, Channels));
    if (!level.pixels) throw std::runtime_error("Cannot read " + file.string());
    // Scales colour by alpha with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    // Opaque pixels would not change and are skipped.
    for (uint8_t *pixel = level.pixels.get(), *end = pixel + size_t{Channels} * level.size.x * level.size.y;
         pixel < end; pixel += Channels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((pixel[c] * alpha + 127) / 255);
    }
    return level;
}

// Averages blocks of 2 by 2 pixels; an odd last row or column is left out. Both sides of `full`
// must be at least 2. Since colours are premultiplied, clear pixels do not tint their neighbours.
Atlas::Level halved(const Atlas::Level& full) {
    Atlas::Level half{full.size / 2};
    half.pixels.reset(static_cast<uint8_t*>(std::malloc(size_t{Channels} * half.size.x * half.size.y)));
    if (!half.pixels) throw std::bad_alloc();
    const size_t row = size_t{Channels} * full.size.x;
    uint8_t* out = half.pixels.get();
    for (int y = 0; y < half.size.y; ++y) {
        const uint8_t* in = &full.pixels[row * y * 2];
        // The inner loop already moves `in` by one pixel, and the step here skips the second pixel
        // of the block.
        for (int x = 0; x < half.size.x; ++x, in += Channels)
            for (int c = 0; c < Channels; ++c, ++in)
                *out++ = static_cast<uint8_t>((in[0] + in[Channels] + in[row] + in[row + Channels] + 2) / 4);
    }
    return half;
}

} // namespace

const Sprite* Sprites::get(std::string_view path) {
    const auto found = catalog().sprites.find(path);
    if (found == catalog().sprites.end()) {
        Log::error("No sprite \"{}\"", path);
        return nullptr;
    }
    catalog().wanted[found->second.atlas] = true;
    return &found->second;
}

bool Sprites::exists(std::string_view path) { return catalog().sprites.contains(path); }

const Sprite* Sprites::namedIn(const Element& element, std::string_view path) {
    if (path.empty()) return nullptr;
    // Asks `exists` first, so that `get` does not log the same miss again without the place in the
    // content.
    if (!exists(path)) Log::error("{}: no sprite \"{}\"", element.where, path);
    return exists(path) ? get(path) : nullptr;
}

int Atlas::pageCount() { return static_cast<int>(catalog().files.size()); }

Vec2i Atlas::layerSize() { return catalog().layerSize; }

bool Atlas::isWanted(int page) { return catalog().wanted[page]; }

std::vector<Atlas::Level> Atlas::decode(int page) {
    std::vector<Level> levels;
    levels.push_back(readPremultiplied(catalog().files[page]));
    // Stops early once the shorter side is 1: a page of 8 by 4 yields 8x4, 4x2 and 2x1.
    while (std::ssize(levels) < Atlas::MipLevels && std::min(levels.back().size.x, levels.back().size.y) > 1)
        levels.push_back(halved(levels.back()));
    return levels;
}

} // namespace Engine
