#include "Ox/extras/audio/AudioClipDataProcess.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Ox/extras/data/Settings.h"
#include "Ox/extras/data/ZipPack.h"

namespace Ox::AudioClipDataProcess {
namespace {

constexpr const char* EntryName = "data";
constexpr const char* ClipName = "MySinusoid";
constexpr size_t SampleBytes = sizeof(float);
constexpr size_t ReadChunkSamples = 4096;

static_assert(sizeof(float) == sizeof(uint32_t) && std::numeric_limits<float>::is_iec559);

} // namespace

std::string MakeData(const Engine::AudioClipRef& clip) {
    if (!clip) throw std::runtime_error("No clip to pack");
    const std::unique_ptr<Engine::SampleReader> reader = clip->open();
    std::vector<float> samples;
    std::vector<float> chunk(ReadChunkSamples);
    for (size_t count; (count = reader->read(chunk)) > 0;)
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(count));
    return Compress(samples);
}

Engine::AudioClipRef MakeClip(std::string_view data) {
    return Engine::AudioClip::fromSamples(ClipName, ToFloats(Uncompress(data)), 1, ClipRate);
}

std::string ToBytes(std::span<const float> floats) {
    std::string bytes;
    bytes.reserve(floats.size() * SampleBytes);
    for (const float value : floats) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (size_t i = 0; i < SampleBytes; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    return bytes;
}

std::vector<float> ToFloats(std::string_view bytes) {
    std::vector<float> floats(bytes.size() / SampleBytes);
    for (size_t s = 0; s < floats.size(); ++s) {
        uint32_t bits = 0;
        for (size_t i = 0; i < SampleBytes; ++i)
            bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[s * SampleBytes + i])) << (8 * i);
        floats[s] = std::bit_cast<float>(bits);
    }
    return floats;
}

std::string Compress(std::string_view bytes) {
    return ZipPack::pack({{EntryName, std::string(bytes)}}, ExtrasSettings::sampleArchivePassword(),
                         ZipPack::SmallestLevel);
}

std::string Compress(std::span<const float> floats) { return Compress(ToBytes(floats)); }

std::string Uncompress(std::string_view bytes) {
    return ZipPack::readFirst(bytes, ExtrasSettings::sampleArchivePassword());
}

void Scale(std::span<float> data, float scale) {
    for (float& value : data) value *= scale;
}

} // namespace Ox::AudioClipDataProcess
