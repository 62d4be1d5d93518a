// Scores: tunes and short effects written in ABC notation, played on a General MIDI soundfont.
#pragma once

#include <string>
#include <string_view>

#include "assets/sound/Mastering.h"

namespace Assets {

inline constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// The mastered clip of one tune; `where` is the file, for errors. Throws `ContentError` naming file and line.
Samples playScore(std::string_view text, const std::string& where);

} // namespace Assets
