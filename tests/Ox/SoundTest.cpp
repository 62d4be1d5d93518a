/*
 * Checks the sound and music players, and at the end the mixed output itself. All players hang
 * their sources under one static {Audio} tree: sounds draw on a shared, growing set of sources,
 * while music keeps a single one. A player turns a key into a clip through its Request callback,
 * resets a source, lets OnUseAudioSource adjust it and plays. Most tests use a constant tone,
 * since only its length matters; the last one renders a real clip to memory and measures it.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "Ox/audio/Audio2.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Ox::Audio2;

class SoundTest : public EngineTest {
protected:
    static constexpr int Rate = 44100;

    static AudioClipRef tone(float seconds) {
        // One channel, so the sample count is seconds times rate: half a second makes 22050
        // samples.
        return AudioClip::fromSamples("tone", std::vector<float>(static_cast<size_t>(seconds * Rate), 0.1f), 1, Rate);
    }
    static int items(const NodeRef& root) {
        int count = 0;
        for (Node* child : root->childSpan()) count += child->name == "{Item}" && child->tryGet<AudioSource>();
        return count;
    }
};

TEST_F(SoundTest, PlayersShareOneTreeAndDisabledOnesMakeNoSource) {
    Sound sound;
    BackgroundMusic music;
    Sound other;
    // Three players were made, yet there is one root, and the static fields point into it.
    EXPECT_EQ(std::ranges::count(Scenes::roots(), "{Audio}", &Node::name), 1);
    EXPECT_EQ(ManagerNode::Root->find("{Sound}"), ManagerNode::RootSound);

    sound.Enabled = false;
    sound.Request = [](const std::string&) { return tone(1); };
    EXPECT_FALSE(sound.Play("Any"));
    EXPECT_FALSE(sound.Play(tone(1)));
    music.setEnabled(false);
    music.Request = sound.Request;
    EXPECT_FALSE(music.Play("Any", true));
    // A disabled player refuses before it takes a source, so neither tree has grown.
    EXPECT_EQ(items(ManagerNode::RootSound) + items(ManagerNode::RootBackgroundMusic), 0);
}

TEST_F(SoundTest, SourcesGrowToTheMostSoundsAtOnceAndAreReusedReset) {
    Sound sound;
    const SourceRef first = sound.Play(tone(0.5f));
    // These settings must not leak into the next sound that gets this source. Because it loops it
    // would not end by itself, hence the stop() below.
    first->loop = true;
    first->volume = 0.2f;
    first->pitch = 3;
    sound.Play(tone(1));
    sound.Play(tone(1));
    EXPECT_EQ(items(ManagerNode::RootSound), 3);

    // The other two tones last a full second and are still playing, which leaves the first source
    // as the only free one.
    runFor(0.5);
    first->stop();
    struct Seen {
        bool loop;
        float volume, pitch;
    };
    std::vector<Seen> seen;
    // The callback sees the source after its reset, so it records default values, and the volume
    // it sets is the one that stays.
    sound.OnUseAudioSource = [&](const SourceRef& source) {
        seen.push_back({source->loop, source->volume, source->pitch});
        source->volume = 0.5f;
    };
    const SourceRef fourth = sound.Play(tone(1));
    EXPECT_EQ(fourth, first);
    EXPECT_EQ(items(ManagerNode::RootSound), 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].loop);
    EXPECT_EQ(seen[0].volume, 1);
    EXPECT_EQ(seen[0].pitch, 1);
    EXPECT_EQ(fourth->volume, 0.5f);
    EXPECT_TRUE(fourth->isPlaying());

    // Every player's sounds, since they share the sources.
    Sound other;
    const SourceRef fifth = other.Play(tone(1));
    Sound::StopAll();
    EXPECT_FALSE(fourth->isPlaying());
    EXPECT_FALSE(fifth->isPlaying());
}

TEST_F(SoundTest, APlayerMadeAfterTheTreeIsTornDownBuildsItAgain) {
    Sound sound;
    const SourceRef old = sound.Play(tone(1));
    // Tears the shared tree down; the old source dies with it by the next frame, and the reference
    // turns empty.
    Init::Unit();
    runFrames(1);
    EXPECT_FALSE(old);

    // The shared set of sources forgets the dead ones.
    Sound again;
    const SourceRef source = again.Play(tone(1));
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->node()->isInside(*ManagerNode::RootSound));
    // One source again: the new player did not count or reuse the dead one.
    EXPECT_EQ(items(ManagerNode::RootSound), 1);
}

TEST_F(SoundTest, KeysThatYieldNoClipPlayNothing) {
    const AudioClipRef clip = tone(1);
    Sound sound;
    // No Request is set yet, and a key then simply gives no sound.
    EXPECT_FALSE(sound.Play("Known"));
    sound.Request = [&](const std::string& key) { return key == "Known" ? clip : nullptr; };
    EXPECT_FALSE(sound.Play("Unknown"));
    const SourceRef source = sound.Play("Known");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip, clip);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, MusicKeepsOneSourceAndStaysSilentWhenReEnabled) {
    const AudioClipRef first = tone(1), second = tone(1);
    BackgroundMusic music;
    music.Request = [&](const std::string& key) { return key == "first" ? first : key == "second" ? second : nullptr; };
    const SourceRef source = music.Play("first", true);
    EXPECT_TRUE(source->loop);
    // A new track takes over the same source, replacing both its clip and its loop flag.
    EXPECT_EQ(music.Play("second", false), source);
    EXPECT_EQ(source->clip, second);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(items(ManagerNode::RootBackgroundMusic), 1);
    runFor(0.5);
    EXPECT_TRUE(source->isPlaying()); // From the start of the second track, not on with the first.

    music.setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Enabling only permits the next Play; it does not resume what was stopped.
    music.setEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    music.Play("first", true);
    EXPECT_TRUE(source->isPlaying());

    // An unknown track silences the music.
    EXPECT_EQ(music.Play("missing", true), source);
    // The source is still handed back, unlike a sound with an unknown key, but it has no clip.
    EXPECT_FALSE(source->clip);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, WithoutASoundDeviceTheGamePlaysOnInSilence) {
    // No such backend, so that no machine opens a device, whether it has a sound card or not.
    setenv("ALSOFT_DRIVERS", "none", 1);
    std::vector<std::string> said;
    const int listener = Log::addListener([&](const Log::Entry& entry) { said.push_back(entry.message); });
    Audio::open();
    Log::removeListener(listener);
    // The variable belongs to the whole process and would reach later tests that open audio.
    unsetenv("ALSOFT_DRIVERS");
    EXPECT_THAT(said, testing::Contains(testing::HasSubstr("No sound device")));

    Sound sound;
    sound.Request = [](const std::string& key) { return AudioClip::get(key); };
    const SourceRef source = sound.Play("Common/Audio/Sound/btn_click");
    ASSERT_TRUE(source);
    runFrames(1);
    EXPECT_TRUE(source->isPlaying());
    // Even without a device the source keeps time and ends after the clip's length; the extra 0.1
    // s gets past the end.
    runFor(source->clip->length() + 0.1);
    EXPECT_FALSE(source->isPlaying());
    Audio::close();
}

namespace {

/// The frequency with the most energy over the whole of `samples`, by a fast Fourier transform.
double dominantFrequency(const std::vector<float>& samples, int rate) {
    // The transform below halves its input again and again, so the length is raised to a power of
    // two and the rest filled with zeros.
    size_t size = 1;
    while (size < samples.size()) size *= 2;
    std::vector<std::complex<double>> bins(samples.begin(), samples.end());
    bins.resize(size);
    // Puts the samples in bit-reversed order. j counts upwards from the top bit: with size 8, i =
    // 1, 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Each pair comes up twice, as (i, j) and (j, i); swapping only when i < j keeps the
        // second from undoing the first.
        if (i < j) std::swap(bins[i], bins[j]);
    }
    // Joins neighbouring transforms of half the length into one, doubling until a single one
    // covers everything. w steps round the unit circle by one turn for each k.
    for (size_t length = 2; length <= size; length *= 2) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (size_t start = 0; start < size; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<double> odd = bins[start + k + length / 2] * w;
                // The upper half is written first because it needs the old value of the lower
                // half.
                bins[start + k + length / 2] = bins[start + k] - odd;
                bins[start + k] += odd;
            }
        }
    }
    // Bin 0 is the constant part, not a tone, and for real samples the bins above size / 2 mirror
    // those below, so both are left out.
    size_t loudest = 1;
    for (size_t k = 1; k < size / 2; ++k)
        if (std::norm(bins[k]) > std::norm(bins[loudest])) loudest = k;
    // Bin k stands for k * rate / size hertz: with 65536 bins at 44100, bin 1000 is about 673 Hz.
    return double(loudest) * rate / double(size);
}

double energy(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return sum;
}

} // namespace

TEST_F(SoundTest, TheMixCarriesAClipAtChangedPitchAndVolume) {
    // Loopback mixes into memory on request, so the test needs no sound device.
    Audio::openLoopback(Rate);
    Sound sound;
    const AudioClipRef coin = AudioClip::get("Game2/Audio/Sound/就餐流程_客户付款");
    ASSERT_TRUE(coin);
    const auto listen = [&](float pitch, float volume) {
        const SourceRef source = sound.Play(coin);
        source->pitch = pitch;
        source->volume = volume;
        // Pitch and volume are set before this frame, so the mixer has them when it renders.
        runFrames(1);
        constexpr float AfterTheEndSeconds = 0.2f;
        // Pitch shortens the clip: two seconds at pitch 2 render as 1 + 0.2 seconds.
        return Audio::renderLoopback(static_cast<int>((coin->length() / pitch + AfterTheEndSeconds) * Rate));
    };
    const std::vector<float> plain = listen(1, 1);
    const std::vector<float> changed = listen(2, 0.5f);
    Audio::close();

    // A quarter of the power for half as long.
    EXPECT_GT(energy(plain), 1);
    EXPECT_NEAR(energy(changed) / energy(plain), 0.125, 0.01);
    const double plainPitch = dominantFrequency(plain, Rate);
    // Makes sure there is a real tone to compare, as the ratio below would mean little for silence
    // or a rumble.
    EXPECT_GT(plainPitch, 200);
    EXPECT_NEAR(dominantFrequency(changed, Rate) / plainPitch, 2, 0.02);
}
