#include "GameMerge/ui/Sound.h"

#include <algorithm>
#include <string>

#include "Common/audio/Sound.h"

namespace GameMerge::Sound {
namespace {

/// A merge into the second grade pops at the clip's own pitch; each grade above lifts it by this much.
constexpr float MergePitchPerGrade = 0.06f;
constexpr float MergePitchCeiling = 1.3f;
constexpr int FirstMergedGrade = 2;
/// Lifting and setting down come with nearly every touch, so they sit under the moments that change the board.
constexpr float SmallMoveVolume = 0.6f;

Ox::Audio2::SourceRef play(const std::string& clip) {
    Ox::Audio2::Sound& player = sound();
    // The effects of every mode follow the one switch of the settings.
    player.Enabled = Common::Sound::ins().sound.Enabled;
    return player.Play(clip);
}

void play(const std::string& clip, float volume) {
    if (const Ox::Audio2::SourceRef source = play(clip)) source->volume = volume;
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

void merge(int grade) {
    const Ox::Audio2::SourceRef source = play("GameMerge/Audio/Sound/合成");
    if (!source) return;
    const float lift = MergePitchPerGrade * static_cast<float>(std::max(0, grade - FirstMergedGrade));
    source->pitch = std::min(MergePitchCeiling, 1 + lift);
}
void emit() { play("GameMerge/Audio/Sound/发射器发射"); }
void meetGoal() { play("GameMerge/Audio/Sound/满足研发条件"); }
void sell() { play("Game2/Audio/Sound/就餐流程_客户付款"); }
void buy() { play("GameMerge/Audio/Sound/buy"); }
void unpack() { play("GameMerge/Audio/Sound/unpack"); }
void pickUp() { play("GameMerge/Audio/Sound/pick_up", SmallMoveVolume); }
void putDown() { play("GameMerge/Audio/Sound/put_down", SmallMoveVolume); }
// The level's refusal of a swap: the same gentle no on both boards.
void refuse() { play("Game/audio/sound/swap_denied"); }
void noEnergy() { play("GameMerge/Audio/Sound/no_energy"); }
void webClear() { play("GameMerge/Audio/Sound/web_clear"); }
// The kitchen timer of the level's oven: what rests on this board is an oven too.
void emitterReady() { play("Game/audio/sound/entity/Obstacle/oven_ding"); }
void basketGone() { play("GameMerge/Audio/Sound/basket_gone"); }
// The restaurant's reward: a goal or a video pays out as a reward there does.
void goalDelivered() { play("Game2/Audio/Sound/获得奖励"); }
void energyGot() { play("Game2/Audio/Sound/获得奖励"); }

} // namespace GameMerge::Sound
