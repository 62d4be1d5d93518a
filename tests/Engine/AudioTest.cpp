/*
 * Listens to the mixer without a sound device, by rendering the mix into memory and measuring its
 * peaks. Changes to a source or to the pause state are followed by a frame before anything is
 * measured. Each rendering moves the mix forward, so the order and length of the measurements
 * matter.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "Engine/audio/Audio.h"
#include "Engine/scene/Node.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

constexpr int Rate = 22050;

class AudioTest : public EngineTest {
protected:
    AudioTest() { Audio::openLoopback(Rate); }
    ~AudioTest() override { Audio::close(); }

    /// A tone of 440 Hz.
    static AudioClipRef tone(float seconds, float level) {
        // One channel at this rate: a tone of one second has 22050 samples.
        std::vector<float> samples(static_cast<size_t>(seconds * Rate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = level * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i) / Rate);
        return AudioClip::fromSamples("tone", std::move(samples), 1, Rate);
    }

    /// The loudest sample of the next stretch of the mix.
    static float peakOfNext(double seconds) {
        float peak = 0;
        for (float sample : Audio::renderLoopback(static_cast<int>(seconds * Rate)))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

} // namespace

TEST_F(AudioTest, AVoiceIsHeardAtItsVolumeAndStopsWithItsNodeOrTheBackground) {
    const NodeRef node = Node::create("Speaker");
    const Ref<AudioSource> source = node->add<AudioSource>();
    source->clip = tone(1, 0.5f);
    source->loop = true;
    // A source with a clip stays silent until play is called.
    EXPECT_EQ(peakOfNext(0.1), 0);

    source->play();
    runFrames(1);
    EXPECT_NEAR(peakOfNext(0.1), 0.5f, 0.05f);
    source->volume = 0.5f;
    runFrames(1);
    // This stretch is thrown away, so a remnant of the old volume can't count towards the peak
    // measured next.
    peakOfNext(0.05);
    EXPECT_NEAR(peakOfNext(0.1), 0.25f, 0.03f);

    Audio::setPaused(true);
    runFrames(1);
    peakOfNext(0.05);
    EXPECT_LT(peakOfNext(0.1), 0.01f);
    Audio::setPaused(false);
    runFrames(1);
    EXPECT_GT(peakOfNext(0.1), 0.2f);
    // The pause silenced the voice without ending it, so the source still counts as playing.
    EXPECT_TRUE(source->isPlaying());

    // The clip loops, so the sound can't end by itself and silence must come from the node's
    // removal.
    node->destroy();
    runFrames(2);
    peakOfNext(0.05);
    EXPECT_LT(peakOfNext(0.1), 0.01f);
}
