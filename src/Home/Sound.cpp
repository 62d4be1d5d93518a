#include "Home/Sound.h"

#include "Common/audio/Sound.h"

namespace Home {
namespace {

/// A tick repeats under a moving finger, so it sits well below the taps around it.
constexpr float ScrollTickVolume = 0.35f;

} // namespace

Sound& Sound::ins() {
    static Sound instance;
    return instance;
}

void Sound::clickLevelNode() { Common::Sound::ins().sound.Play("audio/sound/WordMap/关卡点-点击"); }
void Sound::clickLocked() { Common::Sound::ins().sound.Play("audio/sound/WordMap/level_locked"); }
void Sound::scrollTick() {
    if (const Ox::Audio2::SourceRef source = Common::Sound::ins().sound.Play("audio/sound/WordMap/scroll_tick"))
        source->volume = ScrollTickVolume;
}
// The merge board's sigh at an empty energy bar: the same want, the same sound.
void Sound::noStamina() { Common::Sound::ins().sound.Play("GameMerge/Audio/Sound/no_energy"); }
void Sound::clickTransfer() { Common::Sound::ins().sound.Play("audio/sound/WordMap/点击传送门"); }
void Sound::sectionUnlock() { Common::Sound::ins().sound.Play("audio/sound/WordMap/section_unlock"); }
void Sound::getAward() { Common::Sound::ins().sound.Play("audio/sound/Home/获得奖励"); }
Ox::Audio2::SourceRef Sound::lotteryRotate() { return Common::Sound::ins().lotteryRotate(); }

} // namespace Home
