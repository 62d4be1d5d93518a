/*
 * Sources are gathered by name, then every entry is hashed on one thread, and only then are the
 * sprites drawn in parallel. A sprite's hash takes in the hashes of its ingredients, so a change
 * to one reaches all that are made of it, and that hash is the key to the cache.
 */
#include "assets/sprites/SpriteLibrary.h"

#include <fmt/core.h>

#include <cstring>

#include "Engine/core/Markup.h"
#include "assets/build/Parallel.h"

namespace Assets {
namespace {

/// What precedes the PNG in a cache entry.
struct Header {
    // Copied to and from cache entries as raw bytes, so the fields must stay trivially copyable,
    // and an entry written with other fields would be misread.
    SpriteLayout layout;
    Vec2i pixels;
};

[[noreturn]] void fail(const SpriteSource& source, const std::string& problem) {
    throw ContentError(source.where + ": " + problem);
}

} // namespace

void requireAtlasFit(Vec2i pixels, const std::string& where) {
    if (glm::min(pixels.x, pixels.y) < 1 || glm::max(pixels.x, pixels.y) > MaxSpritePixels)
        throw ContentError(fmt::format("{}: the sprite would be {} x {} pixels, but a side must be 1 to {}", where,
                                       pixels.x, pixels.y, MaxSpritePixels));
}

void SpriteLibrary::add(std::vector<SpriteSource> sources) {
    for (SpriteSource& source : sources) {
        const auto [entry, isNew] = entries.try_emplace(source.name);
        if (!isNew) fail(source, fmt::format("{} also makes the sprite {}", entry->second.source.where, source.name));
        entry->second.result.name = source.name;
        entry->second.source = std::move(source);
    }
}

std::vector<DrawnSprite> SpriteLibrary::drawAll() {
    // Map nodes never move, so these pointers hold, and they let the threads reach entries by
    // index.
    std::vector<Entry*> all;
    for (auto& [name, entry] : entries) {
        // Must be finished before any thread starts: it reports missing ingredients and cycles,
        // and afterwards the threads only read the hashes.
        hash(entry);
        all.push_back(&entry);
    }
    std::vector<DrawnSprite> sprites(all.size());
    inParallel(all.size(), [&](size_t i) { sprites[i] = drawn(*all[i]); });
    return sprites;
}

const std::string& SpriteLibrary::hash(Entry& entry) {
    if (!entry.result.hash.empty()) return entry.result.hash;
    // The flag is never cleared, but a finished entry has returned above. Meeting it here means
    // the entry is still being worked out further up the call chain, as when A needs B and B needs
    // A.
    if (entry.hashing) fail(entry.source, "the sprite is made of itself");
    entry.hashing = true;
    std::string recipe = entry.source.recipe;
    for (const std::string& name : entry.source.ingredients) {
        if (!entries.contains(name)) fail(entry.source, "there is no sprite " + name);
        recipe += hash(entries.at(name));
    }
    return entry.result.hash = hashOf(recipe);
}

const DrawnSprite& SpriteLibrary::drawn(Entry& entry) {
    // Held while drawing, so that a second thread wanting the same sprite waits and then finds it
    // done. Locks nest only from a sprite to its ingredients, and as hashing has ruled out cycles,
    // threads cannot wait on each other in a ring.
    const std::lock_guard lock(entry.drawing);
    DrawnSprite& result = entry.result;
    if (result.png.empty()) {
        const std::string bytes = cache.obtain(result.hash, [&] { return drawAndEncode(entry.source); });
        result.png = bytes.substr(sizeof(Header));
        Header header;
        std::memcpy(&header, bytes.data(), sizeof header);
        result.layout = header.layout;
        result.pixels = header.pixels;
    }
    return result;
}

std::string SpriteLibrary::drawAndEncode(const SpriteSource& source) {
    Ingredients ingredients;
    for (const std::string& name : source.ingredients)
        if (!ingredients.contains(name)) ingredients[name] = Picture::fromPng(drawn(entries.at(name)).png);
    Sprite sprite = source.draw(ingredients);
    sprite.picture.bleed();
    const Header header{sprite.layout, sprite.picture.size};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + sprite.picture.toPng();
}

} // namespace Assets
