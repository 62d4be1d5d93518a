#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "Ox/extras/audio/AudioClipDataProcess.h"
#include "Ox/extras/data/Settings.h"

using namespace Ox::AudioClipDataProcess;

namespace {

std::vector<float> samplesOf(const Engine::AudioClipRef& clip, Engine::SampleFormat& format) {
    const auto reader = clip->open();
    format = reader->format;
    std::vector<float> samples(format.frames * static_cast<size_t>(format.channels));
    samples.resize(reader->read(samples));
    return samples;
}

TEST(AudioClipDataProcessTest, PackedSamplesComeBackAsAMonoClip) {
    const std::vector<float> samples{0.0f, 1.0f, -1.0f, 0.25f, -1e-7f, 0.999f};
    const Engine::AudioClipRef clip = Engine::AudioClip::fromSamples("voice", samples, 1, 44100);

    const Engine::AudioClipRef back = MakeClip(MakeData(clip));
    Engine::SampleFormat format;
    EXPECT_EQ(samplesOf(back, format), samples);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.rate, ClipRate);
    EXPECT_EQ(back->name(), "MySinusoid");

    // A stereo clip is packed interleaved and comes back as one channel of twice the samples.
    const Engine::AudioClipRef stereo = Engine::AudioClip::fromSamples("stereo", {0.5f, -0.5f, 0.1f, -0.1f}, 2, 44100);
    EXPECT_THAT(samplesOf(MakeClip(MakeData(stereo)), format), testing::ElementsAre(0.5f, -0.5f, 0.1f, -0.1f));
}

TEST(AudioClipDataProcessTest, SamplesAreLittleEndianFloatsAndPartialOnesAreIgnored) {
    const std::vector<float> samples{1.0f, -2.0f};
    const std::string bytes = ToBytes(samples);
    EXPECT_EQ(bytes, std::string("\x00\x00\x80\x3F\x00\x00\x00\xC0", 8));
    EXPECT_EQ(ToFloats(bytes + "\x01\x02"), samples);
    EXPECT_TRUE(ToFloats("abc").empty());

    std::vector<float> scaled{1.0f, -0.5f};
    Scale(scaled, 0.5f);
    EXPECT_THAT(scaled, testing::ElementsAre(0.5f, -0.25f));
}

TEST(AudioClipDataProcessTest, AnyUnzipOpensThePackWithThePassword) {
    const std::vector<float> samples(2000, 0.125f);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "packed-samples-test.zip";
    std::ofstream(file, std::ios::binary) << Compress(samples);

    const std::string command =
        "unzip -p -P '" + Ox::ExtrasSettings::sampleArchivePassword() + "' '" + file.string() + "' data";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string unpacked;
    char chunk[4096];
    for (size_t count; (count = fread(chunk, 1, sizeof chunk, pipe)) > 0;) unpacked.append(chunk, count);
    EXPECT_EQ(pclose(pipe), 0);
    std::filesystem::remove(file);
    EXPECT_EQ(unpacked, ToBytes(samples));
}

TEST(AudioClipDataProcessTest, DamagedOrForeignBytesAreAnErrorNotACrash) {
    const std::string packed = Compress(std::vector<float>(500, 0.5f));
    std::mt19937 random(7);
    std::string noise(packed.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string flipped = packed;
    for (size_t i = 40; i < flipped.size() - 40; i += 7) flipped[i] = static_cast<char>(~flipped[i]);

    for (const std::string& bytes : {std::string(), packed.substr(0, packed.size() / 2), packed.substr(0, 10), noise,
                                     flipped, std::string("PK\3\4") + noise})
        EXPECT_THROW(MakeClip(bytes), std::runtime_error) << bytes.size() << " bytes";
}

} // namespace
