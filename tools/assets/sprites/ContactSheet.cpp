/*
 * Both entry points gather pictures in a map keyed by label, refuse an empty map, and pass it to
 * the one layout routine. That routine puts a caption under each picture and sets the cards from
 * left to right in rows that wrap at the sheet's width. The map sorts by label, so the sheet is in
 * label order whatever order the pictures were found in.
 */
#include "assets/sprites/ContactSheet.h"

#include "Engine/core/Markup.h"
#include "assets/pictures/Glyphs.h"

namespace Assets {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 10;
constexpr int LabelPixels = 13;

std::map<std::string, Picture> spritesBeginning(const Path& shipped, const std::string& prefix) {
    std::map<std::string, Picture> found;
    const Element index = Markup(shipped).load(shipped / "sprites.xml");
    for (const Element& atlas : index.children) {
        Picture page;
        for (const Element& sprite : atlas.children) {
            if (!sprite.string("name").starts_with(prefix)) continue;
            // A page is decoded at its first matching sprite, so an atlas without a match costs no
            // decoding.
            if (page.pixels.empty()) page = Picture::fromPng(readFile(shipped / atlas.string("file")));
            found[sprite.string("name")] =
                page.region({sprite.integer("x"), sprite.integer("y")}, {sprite.integer("w"), sprite.integer("h")});
        }
    }
    return found;
}

Picture scaledToWidth(const Picture& picture, int width) {
    // The height follows in proportion, rounded down but held to at least 1: a 1000 x 3 picture
    // made 200 wide would otherwise get the height 0.
    return picture.resized(glm::max(Vec2i(width, picture.size.y * width / picture.size.x), 1));
}

Picture labelled(Picture picture, std::string_view label, Color ink) {
    constexpr int Widest = SheetWidth - 2 * Gap;
    if (picture.size.x > Widest) picture = scaledToWidth(picture, Widest);
    const Picture text = drawText(label, LabelPixels, ink);
    Picture card({glm::max(picture.size.x, text.size.x), picture.size.y + text.size.y});
    card.paste(picture, {(card.size.x - picture.size.x) / 2, 0});
    card.paste(text, {(card.size.x - text.size.x) / 2, picture.size.y});
    return card;
}

Picture laidOut(std::map<std::string, Picture> pictures, Color background) {
    const Color ink = background.g > 0.5f ? Black : White;
    std::vector<std::pair<Picture, Vec2i>> cards;
    Vec2i pen(Gap), extent(0);
    for (auto& [label, picture] : pictures) {
        Picture card = labelled(std::move(picture), label, ink);
        // The extent already includes the gap below the tallest card so far, so it is where the
        // next row begins: after a first row whose tallest card is 100, that is 10 + 100 + 10 =
        // 120.
        if (pen.x + card.size.x + Gap > SheetWidth) pen = {Gap, extent.y};
        extent = glm::max(extent, pen + card.size + Gap);
        // Measured before the card is moved away on the next line.
        const int step = card.size.x + Gap;
        cards.emplace_back(std::move(card), pen);
        pen.x += step;
    }
    Picture sheet(extent, toPixel(background));
    for (const auto& [card, corner] : cards) sheet.blend(card, corner);
    return sheet;
}

} // namespace

Picture contactSheet(const Path& shipped, const std::string& prefix, Color background) {
    // With the prefix "Game/Board/Be" this is 11, so "Game/Board/Belt" is labelled "Belt". Without
    // a slash, npos + 1 wraps to 0 and the whole name stays.
    const size_t sharedFolder = prefix.rfind('/') + 1;
    std::map<std::string, Picture> byLabel;
    for (auto& [name, picture] : spritesBeginning(shipped, prefix))
        byLabel.emplace(name.substr(sharedFolder), std::move(picture));
    if (byLabel.empty()) throw std::runtime_error("no sprite's name begins with " + prefix);
    return laidOut(std::move(byLabel), background);
}

Picture contactSheetOfFolder(const Path& folder, int width, Color background) {
    std::map<std::string, Picture> byLabel;
    for (const Path& file : filesBelow(folder, ".png")) {
        Picture picture = Picture::fromPng(readFile(file));
        byLabel.emplace(file.stem().string(), width > 0 ? scaledToWidth(picture, width) : std::move(picture));
    }
    if (byLabel.empty()) throw std::runtime_error("no PNG in " + folder.string());
    return laidOut(std::move(byLabel), background);
}

} // namespace Assets
