/*
 * Plays the restaurant's effects one by one and checks the audio source that each was given. The
 * player's `OnUseAudioSource` hook leaves that source in `last`, from which the clip and the
 * volume are read.
 */
#include "GameSim/ui/Sound.h"

#include "Common/audio/Sound.h"
#include "Engine/audio/Audio.h"

#include "support/GameTest.h"

using namespace Engine;

class RestaurantSoundTest : public EngineTest {};

TEST_F(RestaurantSoundTest, EachEffectPlaysItsClipAtItsVolumeAndFollowsTheSoundSwitch) {
    GameSim::Sound::init();
    Ox::Audio2::SourceRef last;
    GameSim::Sound::player().OnUseAudioSource = [&](const Ox::Audio2::SourceRef& source) { last = source; };
    struct Case {
        void (*play)();
        const char* clip;
        float volume;
    };
    const Case cases[] = {
        {GameSim::Sound::customerPay, "就餐流程_客户付款", 1}, {GameSim::Sound::autoincomeGet, "就餐流程_客户付款", 1},
        {GameSim::Sound::getAward, "获得奖励", 0.5f},          {GameSim::Sound::addPower, "获得奖励", 0.5f},
        {GameSim::Sound::clickRubbish, "点击垃圾", 2.5f},      {GameSim::Sound::foodGet, "研发出新菜", 0.4f},
        {GameSim::Sound::obstacleRemove, "RemoveTrash", 1},    {GameSim::Sound::buildFail, "Invalid", 1},
    };
    std::vector<Ox::Audio2::SourceRef> sources;
    for (const Case& c : cases) {
        // Cleared before each effect, so a silent one is caught instead of passing on the source
        // of the one before.
        last = nullptr;
        c.play();
        ASSERT_TRUE(last) << c.clip;
        EXPECT_EQ(last->clip, AudioClip::get(std::string("Game2/Audio/Sound/") + c.clip)) << c.clip;
        EXPECT_EQ(last->volume, c.volume) << c.clip;
        // Nothing waits between the effects, so each must get a source of its own. Two pairs share
        // a clip and would otherwise cut each other off.
        EXPECT_TRUE(std::ranges::find(sources, last) == sources.end()) << "played over another: " << c.clip;
        sources.push_back(last);
    }

    Common::Sound::ins().sound.Enabled = false;
    last = nullptr;
    GameSim::Sound::place();
    EXPECT_FALSE(last);
    // The switch sits on a shared instance, so it is turned back on.
    Common::Sound::ins().sound.Enabled = true;
}
