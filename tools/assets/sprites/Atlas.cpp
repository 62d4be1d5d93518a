/*
 * Packs sprites into atlas pages, one series of pages per top folder, and writes the page images
 * with an XML index of where each sprite lies. Layout comes first and settles every position; the
 * pages are then painted in parallel, or taken from the cache, and the index is written from the
 * same placements. Placements point into the caller's sprites, which must stay in place until the
 * end.
 */
#include "assets/sprites/Atlas.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <utility>

#include "assets/build/Parallel.h"
#include "assets/build/Xml.h"

namespace Assets {
namespace {

/// Padded sprites begin at multiples of this, so that the first mipmaps never mix two of them.
constexpr int Alignment = 4;

struct Placement {
    const DrawnSprite* sprite;
    /// Of the padding's top left.
    Vec2i corner;
};

struct Page {
    std::string file;
    Vec2i size{0};
    std::vector<Placement> placements;
    // Empty after layout; writeAtlases fills it and later moves it out.
    std::string png;
};

// Rounds each side up to the alignment. If the padding were 2, a width of 13 would need 17 and
// take 20.
Vec2i paddedSize(const DrawnSprite& sprite) {
    return (sprite.pixels + 2 * AtlasPadding + Alignment - 1) / Alignment * Alignment;
}

/// Takes as many of `waiting` as fit.
Page fillPage(std::vector<const DrawnSprite*>& waiting) {
    std::vector<stbrp_rect> rects(waiting.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        rects[i].w = paddedSize(*waiting[i]).x;
        rects[i].h = paddedSize(*waiting[i]).y;
    }
    stbrp_context packer;
    // One node per column of the page, which lets the packer work at full precision.
    std::vector<stbrp_node> skyline(AtlasPixels);
    stbrp_init_target(&packer, AtlasPixels, AtlasPixels, skyline.data(), std::ssize(skyline));
    stbrp_pack_rects(&packer, rects.data(), std::ssize(rects));

    Page page;
    for (size_t i = 0; i < rects.size(); ++i) {
        // What found no room stays in the waiting list for the next page.
        if (!rects[i].was_packed) continue;
        const Vec2i corner(rects[i].x, rects[i].y);
        // The page grows just to the furthest padded sprite, so a sparse page is smaller than the
        // packing area.
        page.size = glm::max(page.size, corner + paddedSize(*waiting[i]));
        // Nulling the taken entries keeps the indices in step with the rectangles; they are erased
        // together after the loop.
        page.placements.push_back({std::exchange(waiting[i], nullptr), corner});
    }
    std::erase(waiting, nullptr);
    return page;
}

std::vector<Page> layOut(const std::vector<DrawnSprite>& sprites) {
    std::map<std::string, std::vector<const DrawnSprite*>> folders;
    // The part of the name before the first slash is the folder: "ui/button" goes to "ui". A name
    // without a slash is its own folder.
    for (const DrawnSprite& sprite : sprites) folders[sprite.name.substr(0, sprite.name.find('/'))].push_back(&sprite);
    std::vector<Page> pages;
    for (auto& [folder, waiting] : folders)
        for (int number = 0; !waiting.empty(); ++number)
            pages.emplace_back(fillPage(waiting)).file = fmt::format("{}-{}.png", folder, number);
    return pages;
}

// The cache key of a page: it changes when a sprite's hash or position does, and then the page is
// painted anew.
std::string recipeOf(const Page& page) {
    std::string recipe = "page 1";
    for (const auto& [sprite, corner] : page.placements)
        recipe += fmt::format(" {} {} {}", sprite->hash, corner.x, corner.y);
    return recipe;
}

Picture paint(const Page& page) {
    Picture picture(page.size);
    // Starting the region at a negative corner repeats the sprite's edge pixels into its padding,
    // so filtering at the edge meets the sprite's own colours.
    for (const auto& [sprite, corner] : page.placements)
        picture.paste(Picture::fromPng(sprite->png).region(Vec2i(-AtlasPadding), paddedSize(*sprite)), corner);
    return picture;
}

std::string indexEntry(const Placement& placement) {
    const DrawnSprite& sprite = *placement.sprite;
    const auto& [size, pivot, border] = sprite.layout;
    // The index points past the padding to the sprite itself, and gives its unpadded size.
    const Vec2i at = placement.corner + AtlasPadding;
    return fmt::format(
        R"(<sprite name="{}" x="{}" y="{}" w="{}" h="{}" size="{},{}" pivot="{:.6f},{:.6f}" border="{},{},{},{}"/>)",
        escapeXml(sprite.name), at.x, at.y, sprite.pixels.x, sprite.pixels.y, size.x, size.y, pivot.x, pivot.y,
        border.left, border.bottom, border.right, border.top);
}

std::string indexOf(const std::vector<Page>& pages) {
    std::string xml = "<sprites>\n";
    for (const Page& page : pages) {
        xml += fmt::format("<atlas file=\"atlas/{}\" width=\"{}\" height=\"{}\">\n", escapeXml(page.file), page.size.x,
                           page.size.y);
        for (const Placement& placement : page.placements) xml += indexEntry(placement) + "\n";
        xml += "</atlas>\n";
    }
    return xml + "</sprites>\n";
}

} // namespace

void writeAtlases(const std::vector<DrawnSprite>& sprites, const Cache& cache, const Path& shipped) {
    std::vector<Page> pages = layOut(sprites);
    // Each task writes to its own page alone, and the vector does not change size meanwhile, so no
    // lock is needed.
    inParallel(pages.size(), [&](size_t i) {
        pages[i].png = cache.obtain(recipeOf(pages[i]), [&] { return paint(pages[i]).toPng(); });
    });
    FileSet files;
    // Moves out just the image bytes; the index below still needs the names, sizes and placements.
    for (Page& page : pages) files[page.file] = std::move(page.png);
    replaceFolder(shipped / "atlas", files);
    writeFile(shipped / "sprites.xml", indexOf(pages));
}

} // namespace Assets
