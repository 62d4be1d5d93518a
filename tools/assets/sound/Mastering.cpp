#include "assets/sound/Mastering.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "assets/build/Programs.h"

namespace Assets {
namespace {

/// The loudness of every clip: the mean power of its loud parts.
constexpr float TargetLoudnessDb = -16;
/// Lossy coding lifts peaks a little, and a peak at full scale would then clip.
constexpr float PeakCeilingDb = -1;
/// Loudness is measured in blocks of this length ...
constexpr float BlockSeconds = 0.05f;
/// ... over those no quieter than this below the loudest, so that a ringing tail does not count as quiet music.
constexpr float GateBelowLoudestDb = 30;
/// A clip ends after its last sample louder than this.
constexpr float SilenceDb = -60;
/// Vorbis quality, 0 to 10.
constexpr int EncodingQuality = 5;

float amplitudeOf(float decibels) { return std::pow(10.0f, decibels / 20); }

double loudness(const Samples& samples) {
    const size_t block = static_cast<size_t>(BlockSeconds * ClipSampleRate) * samples.channels;
    std::vector<double> powers;
    for (size_t start = 0; start < samples.values.size(); start += block) {
        const size_t end = std::min(start + block, samples.values.size());
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += double(samples.values[i]) * samples.values[i];
        powers.push_back(sum / double(end - start));
    }
    const double gate = *std::ranges::max_element(powers) * std::pow(amplitudeOf(-GateBelowLoudestDb), 2);
    double sum = 0;
    int counted = 0;
    for (const double power : powers)
        if (power >= gate) sum += power, ++counted;
    return std::sqrt(sum / counted);
}

} // namespace

Samples readRawSamples(const Path& file, int channels) {
    const std::string bytes = readFile(file);
    Samples samples{std::vector<float>(bytes.size() / sizeof(float)), channels};
    std::memcpy(samples.values.data(), bytes.data(), samples.values.size() * sizeof(float));
    samples.values.resize(samples.frames() * channels);
    return samples;
}

void foldIntoLoop(Samples& samples, size_t loopFrames) {
    if (loopFrames == 0) throw std::runtime_error("the loop is empty");
    const size_t loopValues = loopFrames * samples.channels;
    std::vector<float> loop(loopValues);
    for (size_t i = 0; i < samples.values.size(); ++i) loop[i % loopValues] += samples.values[i];
    samples.values = std::move(loop);
}

void trimSilentEnd(Samples& samples) {
    const float silence = amplitudeOf(SilenceDb);
    const auto last = std::find_if(samples.values.rbegin(), samples.values.rend(),
                                   [&](float value) { return std::abs(value) > silence; });
    const size_t frames = (samples.values.rend() - last + samples.channels - 1) / samples.channels;
    samples.values.resize(frames * samples.channels);
}

void level(Samples& samples) {
    float peak = 0;
    for (const float value : samples.values) peak = std::max(peak, std::abs(value));
    if (peak == 0) throw std::runtime_error("it is silent");
    const double gain =
        std::min<double>(amplitudeOf(TargetLoudnessDb) / loudness(samples), amplitudeOf(PeakCeilingDb) / peak);
    for (float& value : samples.values) value = static_cast<float>(value * gain);
}

std::string encodeClip(const Samples& samples) {
    const ScratchFolder scratch;
    writeFile(scratch / "clip.raw",
              {reinterpret_cast<const char*>(samples.values.data()), samples.values.size() * sizeof(float)});
    const ProgramRun sox = runProgram({"sox", "-R", "-t", "f32", "-r", std::to_string(ClipSampleRate), "-c",
                                       std::to_string(samples.channels), scratch / "clip.raw", "-C",
                                       std::to_string(EncodingQuality), scratch / "clip.ogg"});
    if (sox.exitCode != 0 || !sox.output.empty()) throw std::runtime_error("cannot encode the clip: " + sox.output);
    return readFile(scratch / "clip.ogg");
}

} // namespace Assets
