// Reads a clip's samples in order, from memory or straight from its file.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct SampleFormat {
    int channels = 1;
    int rate = 1;
    size_t frames = 0;
};

class SampleReader {
public:
    /// Throws when the file cannot be decoded.
    static std::unique_ptr<SampleReader> ofFile(const std::string& file);
    static std::unique_ptr<SampleReader> ofMemory(std::shared_ptr<const std::vector<float>> samples,
                                                  SampleFormat format);
    virtual ~SampleReader() = default;

    /// Fills `out` with interleaved samples and returns how many; fewer only at the end.
    virtual size_t read(std::span<float> out) = 0;
    virtual void rewind() = 0;

    SampleFormat format;
};

} // namespace Engine
