#include <gmock/gmock.h>

#include <cmath>

#include "Engine/audio/SampleReader.h"
#include "Engine/core/Markup.h"
#include "assets/build/Programs.h"
#include "assets/sound/Clip.h"

using namespace Assets;
using testing::HasSubstr;

class ClipTest : public testing::Test {
protected:
    struct Decoded {
        std::vector<float> values;
        Engine::SampleFormat format;

        double seconds() const { return double(format.frames) / format.rate; }
        /// Over the whole clip, or between two moments in seconds.
        double rmsDb(double from = 0, double to = 1e9) const {
            const auto index = [&](double at) {
                return std::min(values.size(), static_cast<size_t>(at * format.rate) * format.channels);
            };
            double sum = 0;
            for (size_t i = index(from); i < index(to); ++i) sum += double(values[i]) * values[i];
            return 10 * std::log10(sum / double(index(to) - index(from)) + 1e-30);
        }
    };

    Path source(const std::string& name, std::string_view text) const {
        writeFile(scratch / name, text);
        return scratch / name;
    }
    Decoded make(const std::string& name, std::string_view text) const {
        writeFile(scratch / "clip.ogg", makeClip(source(name, text)));
        const auto reader = Engine::SampleReader::ofFile(scratch / "clip.ogg");
        Decoded clip{std::vector<float>(reader->format.frames * reader->format.channels), reader->format};
        clip.values.resize(reader->read(clip.values));
        return clip;
    }

    ScratchFolder scratch;
};

TEST_F(ClipTest, BrokenSourcesNameTheirFileAndLine) {
    const struct {
        const char* file;
        const char* text;
        const char* where;
    } cases[] = {
        {"typo.synth", "synth 0.1 sine 440\nlowpas 300\n", "typo.synth:2: "},
        {"nosynth.synth", "# a tone\nfade q 0.1\n", "nosynth.synth:2: "},
        {"endless.synth", "synth 60 sine 440\n", "endless.synth:1: "},
        {"usage.synth", "synth 0.1 sine 440\n\nfade q x\n", "usage.synth:3: fade"},
        {"clipped.synth", "synth 0.1 sine 440\ngain 30\n", "clipped.synth:2: gain"},
        {"silent.synth", "synth 0.1 sine 440\nvol 0\n", "silent.synth: it is silent"},
        {"chord.abc", "X:1\nT:t\nM:2/4\nL:1/8\nK:C\nab cd|\nab[[c|\n", "chord.abc:7: "},
        {"bar.abc", "X:1\nT:t\nM:2/4\nL:1/8\nK:C\nabcd|abc|abcd|\n", "bar.abc:6: "},
        {"two.abc", "X:1\nT:t\nM:2/4\nL:1/8\nK:C\nabcd|\n\nX:2\nT:u\n", "two.abc:8: "},
        {"clip.wav", "RIFF", "clip.wav: "},
    };
    for (const auto& [file, text, where] : cases)
        EXPECT_THAT([&] { makeClip(source(file, text)); },
                    testing::ThrowsMessage<Engine::ContentError>(HasSubstr((scratch / where).string())))
            << file;
}

TEST_F(ClipTest, ALoopLastsItsWholeBarsAndJoinsWithoutASeam) {
    // A beat of rest for a pickup, a bar at 120 beats a minute, then a bar and the short last bar at 60: 2 s + 5 s.
    constexpr std::string_view Tune =
        "X:1\nT:t\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%loop\n%%MIDI program 19\nz|c2 e|[Q:1/4=60]g3|c'2|]\n";
    const Decoded loop = make("loop.abc", Tune);
    EXPECT_EQ(loop.format.frames, 7u * 44100);
    EXPECT_EQ(loop.format.channels, 2);
    // The organ's last note, held to the end, goes on ringing into the rest at the start.
    constexpr double Moment = 0.05;
    EXPECT_GT(loop.rmsDb(0, Moment), loop.rmsDb(loop.seconds() - Moment, loop.seconds()) - 20);

    // Played once, it rings on past the end.
    const Decoded once = make("once.abc", std::string(Tune).replace(Tune.find("%%loop\n"), 7, ""));
    EXPECT_GT(once.seconds(), loop.seconds() + 0.1);
    EXPECT_LT(once.rmsDb(0, Moment), -60);
}

TEST_F(ClipTest, ClipsComeOutAtOneLoudness) {
    const Decoded loud = make("loud.synth", "synth 1 sine 440\n");
    const Decoded quiet = make("quiet.synth", "synth 1 sine 440\ngain -40\n");
    EXPECT_NEAR(loud.rmsDb(), -16, 0.5);
    EXPECT_NEAR(quiet.rmsDb(), loud.rmsDb(), 0.2);
    // The synthesizer plays far below full scale. While an organ holds a note, it is as loud as the tone.
    const Decoded organ = make("organ.abc", "X:1\nT:t\nM:4/4\nL:1/1\nQ:1/4=240\nK:C\n%%MIDI program 19\nc|]\n");
    EXPECT_NEAR(organ.rmsDb(0, 1), loud.rmsDb(), 1);
}
