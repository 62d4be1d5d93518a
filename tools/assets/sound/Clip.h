// Sound clips from their sources: scores (.abc) and synthesis recipes (.synth). See docs/sound.md.
#pragma once

#include <string>

#include "assets/build/Disk.h"

namespace Assets {

/// Everything that the clip of `source` depends on, for the cache.
std::string clipRecipe(const Path& source);
/// The clip as Ogg Vorbis. Throws `ContentError`, naming the file and, where it can, the line.
std::string makeClip(const Path& source);

} // namespace Assets
