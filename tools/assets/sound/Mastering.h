// Brings every clip, whatever made it, to one loudness, and to a clean end or a seamless loop.
#pragma once

#include <string>
#include <vector>

#include "assets/build/Disk.h"

namespace Assets {

inline constexpr int ClipSampleRate = 44100;

struct Samples {
    /// Interleaved.
    std::vector<float> values;
    int channels = 1;

    size_t frames() const { return values.size() / channels; }
};

/// A file of native 32-bit floats, as the synthesizers write them.
Samples readRawSamples(const Path& file, int channels);

/// Lays everything after `loopFrames` over the start, as it sounds when the clip repeats, and cuts it there.
void foldIntoLoop(Samples& samples, size_t loopFrames);
/// Cuts the clip where it falls silent for good.
void trimSilentEnd(Samples& samples);
/// Scales the clip to the common loudness, or as near as its peaks allow.
void level(Samples& samples);

/// A single mastered clip as Ogg Vorbis.
std::string encodeClip(const Samples& samples);

} // namespace Assets
