/*
 * Chooses a synthesizer by the source's extension and encodes what it plays, and builds the text
 * by which the cache tells one clip from another.
 */
#include "assets/sound/Clip.h"

#include <fmt/core.h>

#include "Engine/core/Markup.h"
#include "assets/build/Cache.h"
#include "assets/sound/Recipe.h"
#include "assets/sound/Score.h"

namespace Assets {
namespace {

/// Goes up whenever the same source would give a different clip.
constexpr int ClipVersion = 1;

bool isScore(const Path& source) { return source.extension() == ".abc"; }

// The soundfont is read and hashed once per run, on the first score.
const std::string& soundFontHash() {
    static const std::string hash = hashOf(readFile(SoundFont));
    return hash;
}

} // namespace

std::string clipRecipe(const Path& source) {
    // Recipes get an empty line in place of the soundfont's hash, so a new soundfont changes the
    // text of scores alone.
    return fmt::format("clip {}\n{}\n{}\n{}", ClipVersion, source.extension().string(),
                       isScore(source) ? soundFontHash() : "", readFile(source));
}

std::string makeClip(const Path& source) {
    const std::string where = source.string();
    const std::string text = readFile(source);
    try {
        if (isScore(source)) return encodeClip(playScore(text, where));
        if (source.extension() == ".synth") return encodeClip(playRecipe(text, where));
    } catch (const Engine::ContentError&) {
        // These errors already name their file; the other exceptions get it put in front below.
        throw;
    } catch (const std::exception& e) {
        throw Engine::ContentError(fmt::format("{}: {}", where, e.what()));
    }
    throw Engine::ContentError(where + ": a sound is a score (.abc) or a recipe (.synth)");
}

} // namespace Assets
