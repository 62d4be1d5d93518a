#include "Home/Sound.h"

#include "Common/audio/Sound.h"

namespace Home {

Sound& Sound::ins() {
    static Sound instance;
    return instance;
}

void Sound::clickLevelNode() { Common::Sound::ins().sound.Play("audio/sound/WordMap/关卡点-点击"); }
void Sound::clickTransfer() { Common::Sound::ins().sound.Play("audio/sound/WordMap/点击传送门"); }
void Sound::sectionUnlock() { Common::Sound::ins().sound.Play("audio/sound/WordMap/section_unlock"); }
void Sound::getAward() { Common::Sound::ins().sound.Play("audio/sound/Home/获得奖励"); }
Ox::Audio2::SourceRef Sound::lotteryRotate() { return Common::Sound::ins().lotteryRotate(); }

} // namespace Home
