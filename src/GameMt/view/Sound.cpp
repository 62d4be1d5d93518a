/*
 * Turns each game event into a clip path under one folder and plays it through a single shared
 * player. An event reaches `once` either directly or through the frequency limiter, which drops a
 * repeat of the same clip that comes too soon. Where an event needs its own pitch or volume, its
 * method adjusts the source that `once` returned, after checking that there is one.
 */
#include "GameMt/view/Sound.h"

#include <fmt/core.h>

#include "Common/audio/UaAudio.h"
#include "Engine/core/Time.h"
#include "GameMt/view/ResMgr.h"

namespace GameMt {

namespace {

constexpr const char* Folder = "Game/audio/sound/";
/// The pitch of a plain match rises by this much for each match before it in the move...
constexpr float MatchPitchStep = 0.1f;
/// ...up to this many matches; a longer cascade settles back to `LongCascadePitch`.
constexpr int MatchPitchSteps = 6;
constexpr float LongCascadePitch = 1.3f;
/// Relative to the levelled clips: the feeders fire with most cascades and stay in the background.
constexpr float FeederVolume = 0.35f;

std::string clip(const char* path) { return std::string(Folder) + path; }

} // namespace

// A refused call leaves the stored time alone, so a steady stream still gets through now and then.
// With calls for one id at 0.00, 0.06 and 0.12 s, the first passes, the second is refused and the
// third passes, being 0.12 s after the first; had the refusal been recorded, the third would be
// refused too.
bool FrequencyLimit::check(const std::string& id) {
    const double now = Engine::Time::elapsed();
    const auto last = data.find(id);
    if (last != data.end() && now - last->second < Interval) return false;
    data[id] = now;
    return true;
}

Sound& Sound::ins() {
    static Sound level;
    return level;
}

Sound::Sound() {
    sound.Request = [](const std::string& path) { return ResMgr::getAudioClip(path); };
    Common::UaAudio::follow(sound);
}

Ox::Audio2::SourceRef Sound::once(const std::string& id) { return sound.Play(id); }

// The limiter's key is the full clip path, so different clips do not hold each other back. Direct
// calls of `once` neither consult nor update the limiter.
void Sound::play(const std::string& id) {
    if (limit.check(id)) once(id);
}

void Sound::play(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) play(id);
}

void Sound::win() { once(clip("game_win")); }
void Sound::lose() { once(clip("game_lose")); }
void Sound::swap() { once(clip("swap")); }
void Sound::swapDenied() { once(clip("swap_denied")); }

// The pitch is set on the source that is already playing. An `idx` of 0 gives 1.0 and 5 gives the
// peak of 1.5; from 6 on it drops to 1.3.
void Sound::matchThree(int idx) {
    if (!sound.Enabled) return;
    const Ox::Audio2::SourceRef source = once(clip("elimate"));
    if (!source) return;
    source->pitch = idx < MatchPitchSteps ? 1 + MatchPitchStep * static_cast<float>(idx) : LongCascadePitch;
}

void Sound::combine() { once(clip("combine")); }

void Sound::evaluate(int level) {
    constexpr const char* praise[] = {"evaluate/effect_combo_good", "evaluate/effect_combo_great",
                                      "evaluate/effect_combo_perfect"};
    // The range test keeps `level - 1` inside the three-entry array.
    if (level >= 1 && level <= 3) once(clip(praise[level - 1]));
}

void Sound::bomb() { play(clip("bomb1")); }
void Sound::bomb2() { play(clip("bomb2")); }
void Sound::bombRect_bombRect() { once(clip("entity/Combine/Misc/方炸+方炸-合成时")); }
void Sound::bombRect_bombV() { once(clip("entity/Combine/Misc/方炸+横竖炸-合成时")); }
void Sound::bombRect_bombH() { once(clip("entity/Combine/Misc/方炸+横竖炸-合成时")); }
void Sound::gun() { play(clip("gun")); }
Ox::Audio2::SourceRef Sound::gunFly() { return once(clip("entity/Combine/Gun/gun_fly")); }
void Sound::gunHit() { once(clip("entity/Combine/Gun/gun_hit")); }
void Sound::rainbow() { once(clip("entity/Combine/Rainbow/rainbow")); }
void Sound::rainbowHit() { once(clip("entity/Combine/Rainbow/单个彩虹触及到普通消除物时")); }
void Sound::rainbowAndRainbow1() { once(clip("entity/Combine/Rainbow/rainbow_rainbow")); }
void Sound::rainbowAndRainbowExplosion() { once(clip("entity/Combine/Rainbow/爆炸声")); }
void Sound::rainbowReplace() { once(clip("entity/Combine/Rainbow/替换实体时")); }
void Sound::hammerMove() { once(clip("prop/hammer/1")); }
void Sound::hammerHit() { once(clip("prop/hammer/2")); }
void Sound::propAttackH() { once(clip("prop/attack_h/dart")); }
void Sound::propAttackV() { once(clip("prop/attack_v/arrow")); }
void Sound::attackPath() { once(clip("prop/attackPath/1")); }
void Sound::shuffle() { once(clip("prop/shuffle/1")); }
void Sound::undo() { once(clip("prop/undo/1")); }

void Sound::portal() {
    if (const Ox::Audio2::SourceRef source = once(clip("entity/Feed/portal"))) source->volume = FeederVolume;
}

// Asks the limiter itself instead of calling `play`, which returns no source whose volume could be
// lowered.
void Sound::conveyor() {
    if (!limit.check(clip("entity/Feed/conveyor"))) return;
    if (const Ox::Audio2::SourceRef source = once(clip("entity/Feed/conveyor"))) source->volume = FeederVolume;
}

void Sound::carriedAppear() { once(clip("carried/餐盘")); }
void Sound::carriedLanding() { once(clip("carried/携带物落地")); }
void Sound::settleStepTransition() { once(clip("carried/携带物落地")); }
Ox::Audio2::SourceRef Sound::coinFly() { return once(clip("settle/金币起飞")); }
void Sound::coinFlyHit() { play(clip("settle/金币飞到")); }
void Sound::completeGoal() { once(clip("settle/完成目标")); }
void Sound::star(int val) { once(fmt::format("{}star/star_{}", Folder, val)); }
void Sound::btnClick() { once(clip("btn_click")); }

} // namespace GameMt
