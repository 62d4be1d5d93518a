/*
 * Finds, caches and opens sound clips. Getting a clip reads just its format; the samples of a file
 * are decoded after open is called, and a short clip then keeps them in memory for later voices.
 */
#include <map>

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"

namespace Engine {
namespace {

/// A shorter clip is decoded once, when it is first heard; a longer one as it plays.
constexpr float LongestKeptSeconds = 4;

std::filesystem::path fileOf(std::string_view path) {
    return Files::shippedFolder() / fmt::format("sound/{}.ogg", path);
}

std::map<std::string, AudioClipRef, std::less<>>& cached() {
    static std::map<std::string, AudioClipRef, std::less<>> clips;
    return clips;
}

} // namespace

AudioClipRef AudioClip::get(std::string_view path) {
    auto& cache = cached();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    // Failures are not cached, so a missing file is looked for and logged again at the next call.
    if (!exists(path)) {
        Log::error("No sound \"{}\"", path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->clipName = path;
    if (!Log::guarded("loading a sound", [&] { clip->format = SampleReader::ofFile(fileOf(path))->format; }))
        return nullptr;
    return cache[clip->clipName] = clip;
}

void AudioClip::releaseUnused() {
    // A count of one means that the cache is the last holder; a clip that is still in a playback
    // has more.
    std::erase_if(cached(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool AudioClip::exists(std::string_view path) { return std::filesystem::is_regular_file(fileOf(path)); }

AudioClipRef AudioClip::fromSamples(std::string name, std::vector<float> samples, int channels, int rate) {
    if (channels < 1 || channels > 2 || rate < 1)
        throw std::invalid_argument(fmt::format("A clip cannot have {} channels at {} Hz", channels, rate));
    auto clip = std::make_shared<AudioClip>();
    clip->clipName = std::move(name);
    clip->format = {channels, rate, samples.size() / channels};
    // Cuts off an incomplete last frame: 5 stereo samples make 2 frames, so 4 samples are kept.
    samples.resize(clip->format.frames * channels);
    clip->samples = std::make_shared<std::vector<float>>(std::move(samples));
    return clip;
}

float AudioClip::length() const { return static_cast<float>(format.frames) / static_cast<float>(format.rate); }

std::unique_ptr<SampleReader> AudioClip::open() {
    if (!samples) {
        std::unique_ptr<SampleReader> file = SampleReader::ofFile(fileOf(clipName));
        // Each voice of a longer clip reads the file for itself. A clip of exactly 4 seconds is
        // still kept.
        if (length() > LongestKeptSeconds) return file;
        std::vector<float> all(format.frames * format.channels);
        // Should the file yield fewer samples than its header promised, the unread zeros are
        // dropped and not played as silence.
        all.resize(file->read(all));
        samples = std::make_shared<std::vector<float>>(std::move(all));
    }
    return SampleReader::ofMemory(samples, format);
}

} // namespace Engine
