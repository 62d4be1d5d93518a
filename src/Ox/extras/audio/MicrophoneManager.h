// Records from the device's microphone into a clip of fixed length, and keeps how long the recording ran.
#pragma once

#include <chrono>
#include <vector>

#include "Engine/scene/Component.h"

namespace Ox {

class MicrophoneManager : public Engine::Component {
public:
    /// The one recorder, on the scene object "{MicrophoneManager}", which a scene change takes away.
    static Engine::Ref<MicrophoneManager> GetInstance();

    /// Logs a device that refuses to open. Waits until the microphone has delivered its first sample, or
    /// `FirstSampleTimeoutSec` has passed; then the recording is ended and the failure logged.
    void StartRecord();
    void StopRecord();
    /// Every sample of the clip's full length; after `Elapsed` seconds it is silence.
    std::vector<float> GetData() const;
    float Elapsed() const { return elapsed; }

    int LengthSec = 10;
    /// Samples per second.
    int Frequency = 8820;
    float FirstSampleTimeoutSec = 2;

private:
    static bool hasMicrophone();

    float elapsed = 0;
    std::chrono::steady_clock::time_point started;
};

} // namespace Ox
