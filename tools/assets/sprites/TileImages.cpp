#include "assets/sprites/TileImages.h"

#include <algorithm>
#include <filesystem>

#include "Engine/core/Markup.h"
#include "assets/pictures/Picture.h"

namespace Assets {
namespace {

/// The whole picture of every kind of piece, and the board's belts, portals and marks.
constexpr std::string_view Prefixes[] = {"Game/Entity/Icon/", "Game/Board/"};

} // namespace

void writeTileImages(const Path& shipped, const Path& folder) {
    const Path index = shipped / "sprites.xml";
    const Path stamp = folder / ".built";
    // The atlases are large to decode; the pictures are only made again when the sprites changed.
    if (std::filesystem::exists(stamp) &&
        std::filesystem::last_write_time(stamp) >= std::filesystem::last_write_time(index))
        return;
    std::filesystem::create_directories(folder);
    for (const Element& atlas : Markup(shipped).load(index).children) {
        Picture page;
        for (const Element& sprite : atlas.children) {
            const std::string name = sprite.string("name");
            const auto prefix = std::ranges::find_if(Prefixes, [&](std::string_view p) { return name.starts_with(p); });
            if (prefix == std::end(Prefixes)) continue;
            if (page.pixels.empty()) page = Picture::fromPng(readFile(shipped / atlas.string("file")));
            const std::vector<float> size = sprite.numbers("size");
            const Picture picture =
                page.region({sprite.integer("x"), sprite.integer("y")}, {sprite.integer("w"), sprite.integer("h")})
                    .resized({static_cast<int>(size.at(0)), static_cast<int>(size.at(1))});
            writeFile(folder / (name.substr(prefix->size()) + ".png"), picture.toPng());
        }
    }
    writeFile(stamp, "");
}

} // namespace Assets
