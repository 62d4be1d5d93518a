// An OpenAL source that is fed its clip a piece at a time. It lives no longer than the device.
#pragma once

#include <array>

#include "Engine/audio/SampleReader.h"

namespace Engine {

class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    explicit Voice(std::unique_ptr<SampleReader> clip);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Applies the settings and tops up the queue; call it well within every second.
    void update(const Settings& settings);
    bool hasEnded() const { return idleBuffers.size() == buffers.size(); }

private:
    bool queuePiece(unsigned buffer, bool loop);

    std::unique_ptr<SampleReader> reader;
    /// Zero when the device has no voice to spare.
    unsigned source = 0;
    std::array<unsigned, 6> buffers{};
    std::vector<unsigned> idleBuffers;
};

} // namespace Engine
