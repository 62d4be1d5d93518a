// Every clip as the game ships it, measured as a listener would judge it: heard at all, never clipped, about as loud
// as the others, of a fitting length, and the music repeating without a click or a gap where it starts again.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include "Common/audio/Sound.h"
#include "Engine/audio/Audio.h"
#include "Engine/audio/SampleReader.h"
#include "Engine/platform/Files.h"
#include "GameMerge/ui/Sound.h"
#include "GameMt/view/Sound.h"
#include "GameSim/ui/Sound.h"
#include "Home/Sound.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

/// Loudness is judged over blocks this long, those within `GateDb` of the loudest.
constexpr double BlockSeconds = 0.05;
constexpr double GateDb = 30;
/// A full-scale sample, and the headroom that Vorbis's ringing may take from the ceiling that clips are levelled to.
constexpr double ClippedDb = -0.1;
/// Effects sit in one band, so that none leaps out over its neighbours nor vanishes under them...
constexpr double QuietestDb = -21;
constexpr double LoudestDb = -14;
/// ...and last from a tap to a short fanfare.
constexpr double ShortestEffectSeconds = 0.02;
constexpr double LongestEffectSeconds = 6;
constexpr double ShortestMusicSeconds = 60;
/// At the seam, the step from the last sample to the first is no larger than the music's own steps mostly are.
constexpr double SeamStepQuantile = 0.999;
/// Neither end of a track fades far below its body, or the repeat would leave a hole.
constexpr double SeamDipDb = 18;
constexpr double SeamWindowSeconds = 0.2;

double decibels(double power) { return 10 * std::log10(power + 1e-30); }

struct Clip {
    std::vector<float> values;
    Engine::SampleFormat format;

    double seconds() const { return double(format.frames) / format.rate; }

    double peakDb() const {
        float peak = 0;
        for (const float value : values) peak = std::max(peak, std::abs(value));
        return 20 * std::log10(double(peak) + 1e-30);
    }

    /// Mean power between two moments in seconds.
    double powerDb(double from, double to) const {
        const auto index = [&](double at) {
            return std::clamp<size_t>(static_cast<size_t>(at * format.rate) * format.channels, 0, values.size());
        };
        double sum = 0;
        const size_t begin = index(from), end = index(to);
        for (size_t i = begin; i < end; ++i) sum += double(values[i]) * values[i];
        return decibels(sum / double(std::max<size_t>(1, end - begin)));
    }

    /// The mean power of the loud parts, as an ear takes a clip's level.
    double loudnessDb() const {
        std::vector<double> blocks;
        for (double at = 0; at < seconds(); at += BlockSeconds) blocks.push_back(powerDb(at, at + BlockSeconds));
        const double loudest = *std::max_element(blocks.begin(), blocks.end());
        double sum = 0;
        int count = 0;
        for (const double block : blocks)
            if (block > loudest - GateDb) sum += std::pow(10, block / 10), ++count;
        return decibels(sum / count);
    }

    /// The largest jump between neighbouring samples of one channel that the clip mostly stays under.
    double typicalStep() const {
        std::vector<float> steps;
        for (size_t i = format.channels; i < values.size(); ++i)
            steps.push_back(std::abs(values[i] - values[i - format.channels]));
        const auto at = steps.begin() + static_cast<ptrdiff_t>(SeamStepQuantile * double(steps.size() - 1));
        std::nth_element(steps.begin(), at, steps.end());
        return *at;
    }

    /// The jump from the last sample to the first as the clip repeats, the largest over its channels.
    double seamStep() const {
        double step = 0;
        for (int channel = 0; channel < format.channels; ++channel)
            step =
                std::max<double>(step, std::abs(values[channel] - values[values.size() - format.channels + channel]));
        return step;
    }
};

Clip decode(const fs::path& file) {
    const auto reader = Engine::SampleReader::ofFile(file.string());
    Clip clip{std::vector<float>(reader->format.frames * reader->format.channels), reader->format};
    clip.values.resize(reader->read(clip.values));
    return clip;
}

fs::path soundFolder() { return Engine::Files::shippedFolder() / "sound"; }

std::vector<fs::path> shippedClips() {
    std::vector<fs::path> clips;
    for (const auto& entry : fs::recursive_directory_iterator(soundFolder()))
        if (entry.path().extension() == ".ogg") clips.push_back(entry.path());
    std::sort(clips.begin(), clips.end());
    return clips;
}

bool isMusic(const fs::path& file) { return file.parent_path().filename() == "bg"; }

} // namespace

TEST(ShippedClipsTest, EveryEffectIsHeardUnclippedAtTheLevelOfTheOthers) {
    const std::vector<fs::path> clips = shippedClips();
    ASSERT_FALSE(clips.empty()) << soundFolder();
    for (const fs::path& file : clips) {
        if (isMusic(file)) continue;
        const Clip clip = decode(file);
        SCOPED_TRACE(fs::relative(file, soundFolder()).string());
        EXPECT_EQ(clip.format.rate, 44100);
        EXPECT_LT(clip.peakDb(), ClippedDb);
        EXPECT_GE(clip.loudnessDb(), QuietestDb);
        EXPECT_LE(clip.loudnessDb(), LoudestDb);
        EXPECT_GE(clip.seconds(), ShortestEffectSeconds);
        EXPECT_LE(clip.seconds(), LongestEffectSeconds);
    }
}

TEST(ShippedClipsTest, EachTrackLastsAMinuteAndRepeatsWithoutASeam) {
    for (const char* track : {"home", "sim", "game"}) {
        const Clip clip = decode(soundFolder() / "Common/Audio/bg" / (std::string(track) + ".ogg"));
        SCOPED_TRACE(track);
        EXPECT_EQ(clip.format.channels, 2);
        EXPECT_GE(clip.seconds(), ShortestMusicSeconds);
        EXPECT_LT(clip.peakDb(), ClippedDb);
        const double loudness = clip.loudnessDb();
        EXPECT_GE(loudness, QuietestDb);
        EXPECT_LE(loudness, LoudestDb);
        // No click: the join is as smooth as the music itself.
        EXPECT_LE(clip.seamStep(), clip.typicalStep());
        // No gap: the music still sounds just before the end and just after the start.
        EXPECT_GT(clip.powerDb(clip.seconds() - SeamWindowSeconds, clip.seconds()), loudness - SeamDipDb);
        EXPECT_GT(clip.powerDb(0, SeamWindowSeconds), loudness - SeamDipDb);
    }
}

TEST(ShippedClipsTest, EveryClipThePiecesTableNamesIsShipped) {
    // The game passes over a clip that is not there without a word, so a mistyped path would just be silence.
    std::ifstream table("content/config/game/entity.tsv");
    ASSERT_TRUE(table) << "content/config/game/entity.tsv";
    const std::regex clipPath(R"(Game/audio/sound/[^\t\\]+)");
    int named = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with("#")) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), clipPath), end; match != end; ++match, ++named)
            EXPECT_TRUE(fs::exists(soundFolder() / (match->str() + ".ogg"))) << match->str();
    }
    EXPECT_GT(named, 0);
}

using ShippedClipsGameTest = EngineTest;

TEST_F(ShippedClipsGameTest, EveryClipTheGamePlaysIsShipped) {
    std::vector<std::string> asked;
    const Ox::Audio2::ClipRequest record = [&](const std::string& path) {
        asked.push_back(path);
        return Engine::AudioClipRef();
    };
    for (Ox::Audio2::Sound* player : {&Common::Sound::ins().sound, &GameMt::Sound::ins().sound,
                                      &GameSim::Sound::player(), &GameMerge::Sound::sound()})
        player->Request = record;
    Common::BgMusic::ins().music.Request = record;

    Common::Sound& shared = Common::Sound::ins();
    shared.btnClick(), shared.sceneChange1(), shared.sceneChange2(), shared.lotteryRotate();
    Common::BgMusic& music = Common::BgMusic::ins();
    music.home(), music.game(), music.sim(), music.merge();

    GameMt::Sound& level = GameMt::Sound::ins();
    level.win(), level.lose(), level.swap(), level.swapDenied(), level.matchThree(0), level.combine();
    for (int praise = 1; praise <= 3; ++praise) level.evaluate(praise), level.star(praise);
    level.bomb(), level.bomb2(), level.bombRect_bombRect(), level.bombRect_bombV(), level.bombRect_bombH();
    level.gun(), level.gunFly(), level.gunHit();
    level.rainbow(), level.rainbowHit(), level.rainbowAndRainbow1(), level.rainbowAndRainbowExplosion(),
        level.rainbowReplace();
    level.hammerMove(), level.hammerHit(), level.propAttackH(), level.propAttackV(), level.attackPath();
    level.carriedAppear(), level.carriedLanding(), level.settleStepTransition();
    level.coinFly(), level.coinFlyHit(), level.completeGoal(), level.btnClick();
    level.shuffle(), level.undo(), level.portal(), level.conveyor();

    using namespace GameSim::Sound;
    place(), clickClientCall(), clickFoodTake(), foodReady(), customerPay(), roleUpgrade(), foodGet(), foodUpgrade();
    clickGameWorld(), convinceRole(), obstacleRemove(), clickWorker(), autoincomeGet(), clickRubbish(), getAward();
    customerUnlock(), buildFail(), addPower(), storeGradeUp();

    GameMerge::Sound::merge(2), GameMerge::Sound::emit(), GameMerge::Sound::meetGoal(), GameMerge::Sound::sell();
    GameMerge::Sound::buy(), GameMerge::Sound::unpack(), GameMerge::Sound::pickUp(), GameMerge::Sound::putDown();
    GameMerge::Sound::refuse(), GameMerge::Sound::noEnergy(), GameMerge::Sound::webClear();
    GameMerge::Sound::basketGone(), GameMerge::Sound::emitterReady(), GameMerge::Sound::goalDelivered(),
        GameMerge::Sound::energyGot();

    Home::Sound& map = Home::Sound::ins();
    map.clickLevelNode(), map.clickLocked(), map.clickTransfer(), map.noStamina(), map.scrollTick(), map.getAward(),
        map.lotteryRotate(), map.sectionUnlock();

    ASSERT_FALSE(asked.empty());
    for (const std::string& path : asked) EXPECT_TRUE(fs::exists(soundFolder() / (path + ".ogg"))) << path;
}

TEST_F(ShippedClipsGameTest, TheMusicPlayerRepeatsEachTrackWithoutAGap) {
    // Heard as the player hears it: the game's own music player, mixed, across the moment the track starts again.
    constexpr int Rate = 44100;
    constexpr int BlockFrames = static_cast<int>(BlockSeconds * Rate);
    constexpr double AroundSeamSeconds = 1;
    Engine::Audio::openLoopback(Rate);
    Common::BgMusic& music = Common::BgMusic::ins();
    for (const auto& [track, play] :
         {std::pair{"home", &Common::BgMusic::home}, std::pair{"sim", &Common::BgMusic::sim},
          std::pair{"game", &Common::BgMusic::game}}) {
        SCOPED_TRACE(track);
        const double length = decode(soundFolder() / "Common/Audio/bg" / (std::string(track) + ".ogg")).seconds();
        (music.*play)();
        runFrames(1);
        Engine::Audio::renderLoopback(static_cast<int>((length - AroundSeamSeconds) * Rate));
        const std::vector<float> seam = Engine::Audio::renderLoopback(static_cast<int>(2 * AroundSeamSeconds * Rate));
        // No hole where it repeats: no block there falls far below the music around it.
        std::vector<double> blocks;
        for (size_t at = 0; at + BlockFrames <= seam.size(); at += BlockFrames) {
            double sum = 0;
            for (size_t i = at; i < at + BlockFrames; ++i) sum += double(seam[i]) * seam[i];
            blocks.push_back(decibels(sum / BlockFrames));
        }
        double loud = 0;
        for (const double block : blocks) loud += std::pow(10, block / 10);
        const double around = decibels(loud / double(blocks.size()));
        for (size_t block = 0; block < blocks.size(); ++block)
            EXPECT_GT(blocks[block], around - SeamDipDb) << "at " << double(block) * BlockSeconds << " s";
    }
    Engine::Audio::close();
}
