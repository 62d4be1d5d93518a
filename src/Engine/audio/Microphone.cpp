#include "Engine/audio/Microphone.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine::Microphone {
namespace {

constexpr const char* SilentDeviceName = "Silent";

ALCdevice* capture = nullptr;
bool silentDevice = false;
bool recording = false;
std::vector<float> recorded;
size_t taken = 0;

void collect() {
    if (!capture) return;
    ALCint available = 0;
    alcGetIntegerv(capture, ALC_CAPTURE_SAMPLES, 1, &available);
    const size_t count = std::min(static_cast<size_t>(std::max(available, 0)), recorded.size() - taken);
    if (count == 0) return;
    alcCaptureSamples(capture, recorded.data() + taken, static_cast<ALCsizei>(count));
    taken += count;
}

} // namespace

std::vector<std::string> devices() {
    std::vector<std::string> names;
    if (silentDevice) names.emplace_back(SilentDeviceName);
    // A list of names each ended by a zero, the whole ended by an empty one.
    for (const ALCchar* name = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); name && *name;
         name += std::strlen(name) + 1)
        names.emplace_back(name);
    return names;
}

bool start(int seconds, int rate) {
    end();
    recorded.assign(static_cast<size_t>(std::max(seconds, 0)) * static_cast<size_t>(std::max(rate, 0)), 0.0f);
    taken = 0;
    if (recorded.empty()) return false;
    if (silentDevice) return recording = true;
    // The device holds the whole recording, so that nobody has to collect it while it runs.
    capture = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(rate), AL_FORMAT_MONO_FLOAT32,
                                   static_cast<ALCsizei>(recorded.size()));
    if (!capture) return false;
    alcCaptureStart(capture);
    return recording = true;
}

void end() {
    recording = false;
    if (!capture) return;
    collect();
    alcCaptureStop(capture);
    alcCaptureCloseDevice(std::exchange(capture, nullptr));
}

bool isRecording() {
    // A recording ends by itself once its length is full.
    collect();
    if (capture && taken == recorded.size()) end();
    return recording;
}

void useSilentDevice(bool use) {
    end();
    silentDevice = use;
}

int position() {
    collect();
    return static_cast<int>(taken);
}

std::vector<float> samples() {
    collect();
    return recorded;
}

} // namespace Engine::Microphone
