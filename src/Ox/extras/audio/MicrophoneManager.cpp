#include "Ox/extras/audio/MicrophoneManager.h"

#include <thread>

#include "Engine/audio/Microphone.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"

namespace Ox {
namespace {

constexpr const char* NoDevice = "No Record Device!";
constexpr std::chrono::milliseconds PollInterval{5};

Engine::Ref<MicrophoneManager> instance;

} // namespace

bool MicrophoneManager::hasMicrophone() { return !Engine::Microphone::devices().empty(); }

Engine::Ref<MicrophoneManager> MicrophoneManager::GetInstance() {
    if (!instance) {
        if (!hasMicrophone()) Engine::Log::warning(NoDevice);
        instance = Engine::Node::create("{MicrophoneManager}")->add<MicrophoneManager>();
    }
    return instance;
}

void MicrophoneManager::StartRecord() {
    if (!hasMicrophone()) {
        Engine::Log::warning(NoDevice);
        return;
    }
    Engine::Microphone::end();
    started = std::chrono::steady_clock::now();
    if (!Engine::Microphone::start(LengthSec, Frequency)) {
        Engine::Log::warning("The microphone could not be opened for {} s at {} Hz", LengthSec, Frequency);
        return;
    }

    // A device that opened and never delivers would otherwise hold the game here for good.
    const auto deadline = started + std::chrono::duration<float>(FirstSampleTimeoutSec);
    while (Engine::Microphone::position() <= 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            Engine::Microphone::end();
            Engine::Log::warning("The microphone delivered nothing within {} s; recording given up",
                                 FirstSampleTimeoutSec);
            return;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    Engine::Log::info("StartRecord");
}

void MicrophoneManager::StopRecord() {
    if (!hasMicrophone()) {
        Engine::Log::warning(NoDevice);
        return;
    }
    if (!Engine::Microphone::isRecording()) return;
    Engine::Microphone::end();
    Engine::Log::info("StopRecord");
    elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
}

std::vector<float> MicrophoneManager::GetData() const { return Engine::Microphone::samples(); }

} // namespace Ox
