/*
 * Keeps an entry for each source that was played and moves it along by the frame clock, while
 * OpenAL voices make it heard. AudioSource just adds, removes or flags entries; the voice is
 * opened later, by Audio::update, if there is a context. Closing the device drops the voices but
 * not the entries, whose clocks run on in silence.
 */
#include "Engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>

#include "Engine/audio/Voice.h"
#include "Engine/core/Log.h"

namespace Engine {
namespace {

/// One `play` of a source. Its voice may ring on for a moment after the frame clock says that the clip is over.
struct Playback {
    Ref<AudioSource> source;
    AudioClipRef clip;
    float position = 0;
    bool paused = false;
    bool over = false;
    Voice::Settings settings;
    std::unique_ptr<Voice> voice;
};

std::list<Playback> playbacks;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool inBackground = false;

// A source has at most one entry, as play stops it before adding another.
Playback* playbackOf(const AudioSource* source) {
    const auto found = std::ranges::find(playbacks, source, [](const Playback& p) { return p.source.ptr(); });
    return found == playbacks.end() ? nullptr : &*found;
}

void startMixing(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    // If either step fails, close releases what was opened, so device and context are then both
    // null.
    if (context)
        alcMakeContextCurrent(context);
    else
        Audio::close();
}

void advance(Playback& playback, float seconds) {
    const AudioSource& source = *playback.source;
    playback.settings = {source.mute ? 0 : source.volume, source.pitch, source.loop, playback.paused};
    // A clip that fails to open counts as over, so it is not tried again every frame.
    if (context && !playback.voice && !playback.over)
        playback.over =
            !Log::guarded("playing a sound", [&] { playback.voice = std::make_unique<Voice>(playback.clip->open()); });
    if (playback.voice) playback.voice->update(playback.settings);

    // The voice is updated before this return, so that it hears of a pause and can play out its
    // queue after the clock is over.
    if (playback.paused || playback.over) return;
    const float length = playback.clip->length();
    playback.position += seconds * source.pitch;
    // Wrapping keeps a loop from ending: 2.9 s plus 0.2 s in a clip of 3 s gives 0.1 s. A clip
    // without length is not wrapped and is over at once.
    if (source.loop && length > 0) playback.position = std::fmod(playback.position, length);
    playback.over = playback.position >= length;
}

} // namespace

void AudioSource::play() {
    stop();
    if (clip) playbacks.push_back({this, clip});
}

void AudioSource::stop() {
    playbacks.remove_if([this](const Playback& playback) { return playback.source.ptr() == this; });
}

void AudioSource::pause() {
    if (Playback* playback = playbackOf(this)) playback->paused = true;
}

void AudioSource::resume() {
    if (Playback* playback = playbackOf(this)) playback->paused = false;
}

bool AudioSource::isPlaying() const {
    const Playback* playback = playbackOf(this);
    return playback && !playback->paused && !playback->over;
}

void Audio::open() {
    close();
    // Having no sound card is no fault, so OpenAL need not print its search for one.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    startMixing(alcOpenDevice(nullptr), nullptr);
    if (!context) Log::info("No sound device; playing in silence");
}

void Audio::openLoopback(int sampleRate) {
    close();
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    startMixing(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!context) throw std::runtime_error("Cannot open the loopback sound device");
}

std::vector<float> Audio::renderLoopback(int frames) {
    constexpr int FramesBetweenTopUps = 1024;
    std::vector<float> mix(frames);
    // No frame loop feeds the voices during this call, so they are topped up after each step, or a
    // long stretch would drain their queues. 2500 frames go as 1024, 1024 and 452.
    for (int done = 0; done < frames; done += FramesBetweenTopUps) {
        alcRenderSamplesSOFT(device, &mix[done], std::min(FramesBetweenTopUps, frames - done));
        for (Playback& playback : playbacks)
            if (playback.voice && !inBackground) playback.voice->update(playback.settings);
    }
    return mix;
}

void Audio::close() {
    // Voices go first, as their sources and buffers belong to the context, and the context goes
    // before its device.
    for (Playback& playback : playbacks) playback.voice.reset();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Audio::setPaused(bool paused) {
    inBackground = paused;
    if (!paused) return;
    for (Playback& playback : playbacks) {
        // This marks the settings and not the playback itself. The next advance overwrites them,
        // so a source that the game had paused stays paused on return.
        playback.settings.paused = true;
        if (playback.voice) playback.voice->update(playback.settings);
    }
}

void Audio::update(float seconds) {
    // This runs in the background too. An entry that is over stays until its voice has played out
    // its queue.
    playbacks.remove_if([](const Playback& playback) {
        return !playback.source || (playback.over && (!playback.voice || playback.voice->hasEnded()));
    });
    if (inBackground) return;
    for (Playback& playback : playbacks) advance(playback, seconds);
}

} // namespace Engine
