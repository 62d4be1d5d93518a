// How long a tune lasts, read from the MIDI file that its score became. A loop repeats after exactly that long.
#pragma once

#include <string>
#include <string_view>

namespace Assets {

/// Seconds from the start to the end of the last bar in which a note sounds, in the tune's first metre and its
/// tempo changes. Throws `std::runtime_error` on a file that is not standard MIDI.
double tuneSeconds(std::string_view midi);

} // namespace Assets
