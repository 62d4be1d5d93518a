// Every sprite of the game by name, whatever it is drawn from. A sprite may be made of others.
#pragma once

#include <mutex>

#include "assets/build/Cache.h"
#include "assets/pictures/Picture.h"

namespace Assets {

inline constexpr float DefaultPixelsPerUnit = 1.5f;
inline constexpr int AtlasPixels = 2048;
inline constexpr int AtlasPadding = 4;
inline constexpr int MaxSpritePixels = AtlasPixels - 2 * AtlasPadding;

struct SpriteLayout {
    /// In canvas units.
    Vec2 size{0};
    /// As a fraction from the bottom left.
    Vec2 pivot{0.5f};
    Insets border;
};

struct Sprite {
    Picture picture;
    SpriteLayout layout;
};

/// The pictures of the sprites that a source is made of, by name.
using Ingredients = std::map<std::string, Picture>;

struct SpriteSource {
    std::string name;
    /// "file:line".
    std::string where;
    /// Spells out everything but the ingredients that decides the result; see `Cache::obtain`.
    std::string recipe;
    std::vector<std::string> ingredients;
    std::function<Sprite(const Ingredients&)> draw;
};

struct DrawnSprite {
    std::string name;
    /// Differs whenever the sprite does.
    std::string hash;
    SpriteLayout layout;
    Vec2i pixels{0};
    std::string png;
};

/// Throws unless a picture of this size fits on an atlas page.
void requireAtlasFit(Vec2i pixels, const std::string& where);

class SpriteLibrary {
public:
    explicit SpriteLibrary(const Cache& cache) : cache(cache) {}

    void add(std::vector<SpriteSource> sources);
    /// Draws what the cache lacks, and returns every sprite in the order of their names.
    std::vector<DrawnSprite> drawAll();

private:
    struct Entry {
        SpriteSource source;
        DrawnSprite result;
        bool hashing = false;
        std::mutex drawing;
    };

    const std::string& hash(Entry& entry);
    const DrawnSprite& drawn(Entry& entry);
    std::string drawAndEncode(const SpriteSource& source);

    const Cache& cache;
    std::map<std::string, Entry> entries;
};

} // namespace Assets
