// Recorded samples packed into a small password-protected archive, and such an archive turned back into a clip.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/audio/Audio.h"

namespace Ox::AudioClipDataProcess {

/// The rate of the clips made from packed samples, in samples per second.
constexpr int ClipRate = 8820;

/// Every sample of the clip, channels interleaved, packed. Throws std::runtime_error when the clip cannot be read.
std::string MakeData(const Engine::AudioClipRef& clip);
/// A mono clip "MySinusoid" at `ClipRate`. Throws std::runtime_error for bytes that are no packed samples.
Engine::AudioClipRef MakeClip(std::string_view data);

/// Four bytes a sample, IEEE 754 single precision, little-endian.
std::string ToBytes(std::span<const float> floats);
/// Trailing bytes short of a whole sample are ignored.
std::vector<float> ToFloats(std::string_view bytes);

/// An archive with the one entry "data".
std::string Compress(std::string_view bytes);
std::string Compress(std::span<const float> floats);
/// The first entry, whole. Throws std::runtime_error for bytes that are no such archive.
std::string Uncompress(std::string_view bytes);

void Scale(std::span<float> data, float scale);

} // namespace Ox::AudioClipDataProcess
