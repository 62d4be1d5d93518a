// Sound clips and the voices that play them. Without a sound device everything behaves the same, in silence.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/audio/SampleReader.h"
#include "Engine/scene/Component.h"

namespace Engine {

class AudioClip {
public:
    /// The shipped clip at a resource path, cached. A missing one is logged as an error and yields null.
    static std::shared_ptr<AudioClip> get(std::string_view path);
    static bool exists(std::string_view path);
    /// Forgets the cached clips that nothing else holds; they are read again when next asked for.
    static void releaseUnused();
    /// Interleaved samples from -1 to 1.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> samples, int channels, int rate);

    const std::string& name() const { return clipName; }
    /// In seconds.
    float length() const;
    /// From the start. Throws when the file cannot be decoded.
    std::unique_ptr<SampleReader> open();

private:
    std::string clipName;
    SampleFormat format;
    std::shared_ptr<const std::vector<float>> samples;
};
using AudioClipRef = std::shared_ptr<AudioClip>;

/// One voice. It stops with its node. Whether it is playing follows the frame clock, not the device.
class AudioSource : public Component {
public:
    /// From the start of `clip`.
    void play();
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;

    // Changes are heard from the next frame on.
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    void onHide() override { stop(); }
    void onDestroy() override { stop(); }
};

namespace Audio {

/// Opens the default device; without one the game plays on in silence.
void open();
/// Mixes into memory instead, for tests that listen.
void openLoopback(int sampleRate);
/// The next `frames` mono samples of the loopback mix.
std::vector<float> renderLoopback(int frames);
void close();
/// While the application is in the background.
void setPaused(bool paused);
/// For the frame loop.
void update(float seconds);

} // namespace Audio

} // namespace Engine
