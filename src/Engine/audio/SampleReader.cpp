/*
 * Hands out interleaved float samples, either from a sound file through libsndfile or from a
 * shared array in memory. Each reader keeps its own place, so one clip can sound in several voices
 * at once.
 */
#include "Engine/audio/SampleReader.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

class FileReader : public SampleReader {
public:
    explicit FileReader(const std::string& path) {
        SF_INFO info{};
        file.reset(sf_open(path.c_str(), SFM_READ, &info));
        if (!file) throw std::runtime_error("Cannot read " + path + ": " + sf_strerror(nullptr));
        format = {info.channels, info.samplerate, static_cast<size_t>(info.frames)};
    }

    // This counts samples, not frames. libsndfile wants a multiple of the channel count, so
    // callers ask for whole frames.
    size_t read(std::span<float> out) override { return sf_read_float(file.get(), out.data(), std::ssize(out)); }
    void rewind() override { sf_seek(file.get(), 0, SEEK_SET); }

private:
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

class MemoryReader : public SampleReader {
public:
    explicit MemoryReader(std::shared_ptr<const std::vector<float>> all) : samples(std::move(all)) {}

    size_t read(std::span<float> out) override {
        // The position never passes the size, so the difference cannot wrap; at the end the count
        // is 0.
        const size_t count = std::min(out.size(), samples->size() - position);
        std::copy_n(samples->data() + position, count, out.data());
        position += count;
        return count;
    }
    void rewind() override { position = 0; }

private:
    std::shared_ptr<const std::vector<float>> samples;
    size_t position = 0;
};

} // namespace

std::unique_ptr<SampleReader> SampleReader::ofFile(const std::string& file) {
    return std::make_unique<FileReader>(file);
}

std::unique_ptr<SampleReader> SampleReader::ofMemory(std::shared_ptr<const std::vector<float>> samples,
                                                     SampleFormat format) {
    auto reader = std::make_unique<MemoryReader>(std::move(samples));
    // FileReader learns its format from the file's header, but a bare array carries none, so it is
    // set here.
    reader->format = format;
    return reader;
}

} // namespace Engine
