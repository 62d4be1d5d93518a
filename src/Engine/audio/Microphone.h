// Recording from the default capture device into memory, mono 32-bit float.
#pragma once

#include <string>
#include <vector>

namespace Engine::Microphone {

/// The names of the capture devices; empty when the machine has none.
std::vector<std::string> devices();
/// Ends any recording, then records up to `seconds` × `rate` samples from the default device. False, and nothing
/// recording, when the device refuses to open.
bool start(int seconds, int rate);
void end();
bool isRecording();
/// The samples taken so far; collects what the device has delivered since the last call.
int position();
/// For tests: a device that is listed first and opens, but never delivers a sample.
void useSilentDevice(bool use);
/// Every sample of the recording's full length: what was taken, then silence.
std::vector<float> samples();

} // namespace Engine::Microphone
