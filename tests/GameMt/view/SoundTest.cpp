#include <gmock/gmock.h>

#include "Common/audio/UaAudio.h"
#include "GameMt/view/Sound.h"
#include "support/GameTest.h"

using namespace Engine;
using GameMt::Sound;
using testing::ElementsAre;

namespace {

/// The level's player on clips of its own, each of which it names as it asks for it.
class LevelSoundTest : public EngineTest {
protected:
    LevelSoundTest() {
        Sound::ins().sound.Request = [this](const std::string& path) {
            heard.push_back(path);
            return AudioClip::fromSamples(path, std::vector<float>(4410, 0.1f), 1, 44100);
        };
    }

    std::vector<std::string> heard;
};

} // namespace

TEST_F(LevelSoundTest, TheGuardPlaysABurstOfOneClipOnceButLetsOtherClipsThrough) {
    const std::vector<std::string> breaks{"Game/audio/sound/break", "Game/audio/sound/break", "Game/audio/sound/crack"};
    Sound::ins().play(breaks);
    Sound::ins().play("Game/audio/sound/break");
    EXPECT_THAT(heard, ElementsAre("Game/audio/sound/break", "Game/audio/sound/crack"));
}

TEST_F(LevelSoundTest, AChainOfBombsIsHeardAtMostEveryTenthOfASecond) {
    // Bombs four frames apart: heard at the first, third and fifth; a dropped one does not move the window.
    for (int bomb = 0; bomb < 5; ++bomb) {
        Sound::ins().bomb();
        runFrames(4);
    }
    EXPECT_EQ(std::ranges::count(heard, "Game/audio/sound/bomb1"), 3);
}

TEST_F(LevelSoundTest, MatchPitchClimbsWithTheCascadeAndSettlesForLongOnes) {
    const std::pair<int, float> cases[] = {{0, 1.0f}, {1, 1.1f}, {5, 1.5f}, {6, 1.3f}, {12, 1.3f}};
    for (const auto& [index, pitch] : cases) {
        Sound::ins().matchThree(index);
        ASSERT_FALSE(Ox::Audio2::ManagerNode::RootSound->children().empty());
    }
    // Each match takes a source of its own while the ones before still play; read them back in order of play.
    std::vector<float> pitches;
    for (const NodeRef& item : Ox::Audio2::ManagerNode::RootSound->children())
        pitches.push_back(item->get<AudioSource>()->pitch);
    ASSERT_EQ(pitches.size(), std::size(cases));
    for (size_t i = 0; i < pitches.size(); ++i) EXPECT_FLOAT_EQ(pitches[i], cases[i].second) << cases[i].first;
}

TEST_F(LevelSoundTest, PraiseOutsideItsThreeLevelsIsSilent) {
    Sound::ins().evaluate(0);
    Sound::ins().evaluate(4);
    EXPECT_TRUE(heard.empty());
    Sound::ins().evaluate(3);
    EXPECT_THAT(heard, ElementsAre("Game/audio/sound/evaluate/effect_combo_perfect"));
}

TEST_F(LevelSoundTest, WithSoundOffTheFlightsGiveNoSourceAndMatchesAreSilent) {
    Common::UaAudio::setSoundEnabled(false);
    EXPECT_FALSE(Sound::ins().gunFly());
    EXPECT_FALSE(Sound::ins().coinFly());
    Sound::ins().matchThree(2);
    EXPECT_TRUE(heard.empty());

    Common::UaAudio::setSoundEnabled(true);
    EXPECT_TRUE(Sound::ins().gunFly());
}
