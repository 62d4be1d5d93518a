#include "GameMerge/ui/Sound.h"

#include <string>

#include "Common/audio/Sound.h"

namespace GameMerge::Sound {
namespace {

void play(const std::string& clip) {
    Ox::Audio2::Sound& player = sound();
    // The effects of every mode follow the one switch of the settings.
    player.Enabled = Common::Sound::ins().sound.Enabled;
    player.Play(clip);
}

} // namespace

Ox::Audio2::Sound& sound() {
    static Ox::Audio2::Sound player;
    return player;
}

void init() {
    Ox::Audio2::Sound& player = sound();
    player.Request = Common::clipAt;
    player.OnUseAudioSource = [](const Ox::Audio2::SourceRef& source) { source->loop = false; };
}

void merge() { play("GameMerge/Audio/Sound/合成"); }
void emit() { play("GameMerge/Audio/Sound/发射器发射"); }
void meetGoal() { play("GameMerge/Audio/Sound/满足研发条件"); }
void sell() { play("Game2/Audio/Sound/就餐流程_客户付款"); }
void buy() { play("GameMerge/Audio/Sound/buy"); }
void unpack() { play("GameMerge/Audio/Sound/unpack"); }

} // namespace GameMerge::Sound
