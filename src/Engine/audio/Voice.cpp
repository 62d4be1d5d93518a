/*
 * Plays a clip by passing buffers between the source's queue and idleBuffers: update takes back
 * the played ones and queuePiece refills them. When the reader runs out they stay idle, and once
 * all of them are, the voice has ended.
 */
#include "Engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace Engine {
namespace {

// Six buffers of a fifth of a second last 1.2 s at pitch 1, but 0.6 s at pitch 2.
constexpr int PiecesPerSecond = 5;

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

Voice::Voice(std::unique_ptr<SampleReader> clip) : reader(std::move(clip)) {
    alGenSources(1, &source);
    alGenBuffers(std::ssize(buffers), buffers.data());
    idleBuffers.assign(buffers.begin(), buffers.end());
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    if (source) alDeleteSources(1, &source);
    alDeleteBuffers(std::ssize(buffers), buffers.data());
}

void Voice::update(const Settings& settings) {
    if (!source) return;
    alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));

    // The state is read first: a source that runs dry after this is restarted at the next update, without repeats.
    const ALint state = property(source, AL_SOURCE_STATE);
    for (int played = property(source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    while (!idleBuffers.empty() && queuePiece(idleBuffers.back(), settings.loop)) idleBuffers.pop_back();

    if (settings.paused)
        alSourcePause(source);
    else if (state != AL_PLAYING && !hasEnded())
        alSourcePlay(source);
}

bool Voice::queuePiece(unsigned buffer, bool loop) {
    const SampleFormat& format = reader->format;
    // Dividing before multiplying keeps frames whole: 44100 Hz in stereo gives 8820 frames, so
    // 17640 samples.
    std::vector<float> piece(static_cast<size_t>(format.rate / PiecesPerSecond) * format.channels);
    size_t filled = reader->read(piece);
    // Wrapping inside the piece leaves no gap at the seam; a clip of 0.05 s fits four times. The
    // break keeps an empty clip from spinning here forever.
    while (loop && filled < piece.size()) {
        reader->rewind();
        const size_t more = reader->read(std::span(piece).subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return false;
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, piece.data(),
                 static_cast<ALsizei>(filled * sizeof(float)), format.rate);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

} // namespace Engine
