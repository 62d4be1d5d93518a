/*
 * Plays the shared effects and the scene music by resource path. Both singletons hand `clipAt` to
 * their player as its `Request`, so a path without a clip comes back as null instead of an error.
 * The private `play` methods then set the volume on whatever source the player returns.
 */
#include "Common/audio/Sound.h"

namespace Common {

namespace {

/// The curtain's sounds sit under the scene that is leaving or arriving.
constexpr float CurtainVolume = 0.3f;

} // namespace

Engine::AudioClipRef clipAt(const std::string& path) {
    return Engine::AudioClip::exists(path) ? Engine::AudioClip::get(path) : nullptr;
}

Sound& Sound::ins() {
    static Sound shared;
    return shared;
}

Sound::Sound() { sound.Request = clipAt; }

void Sound::play(const std::string& path, float volume) {
    // The volume belongs to the source, so it can be set only once playing has yielded one.
    if (const Ox::Audio2::SourceRef source = sound.Play(path)) source->volume = volume;
}

void Sound::btnClick() { play("Common/Audio/Sound/btn_click", 1); }
void Sound::sceneChange1() { play("Common/Audio/Sound/SceneChange/转场前", CurtainVolume); }
void Sound::sceneChange2() { play("Common/Audio/Sound/SceneChange/转场后", CurtainVolume); }
// Hands the source to the caller and leaves its volume untouched, unlike the effects above.
Ox::Audio2::SourceRef Sound::lotteryRotate() { return ins().sound.Play("Common/Audio/Sound/转盘转动"); }

BgMusic& BgMusic::ins() {
    static BgMusic shared;
    return shared;
}

BgMusic::BgMusic() { music.Request = clipAt; }

void BgMusic::play(const std::string& path) {
    // The `true` asks for looping.
    if (const Ox::Audio2::SourceRef source = music.Play(path, true)) source->volume = 1;
}

void BgMusic::home() { play("Common/Audio/bg/home"); }
void BgMusic::game() { play("Common/Audio/bg/game"); }
void BgMusic::sim() { play("Common/Audio/bg/sim"); }
void BgMusic::merge() { play("Common/Audio/bg/game"); }

} // namespace Common
