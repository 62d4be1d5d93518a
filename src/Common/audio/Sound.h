// The game's shared sound effects and its one music player. Both load their clips from the shipped sounds by path.
#pragma once

#include <string>

#include "Ox/audio/Audio2.h"

namespace Common {

/// The effects that every mode shares. The restaurant and the world map play their own clips on `sound` too.
class Sound {
public:
    static Sound& ins();

    void btnClick();
    /// As the curtain closes, and as it opens again.
    void sceneChange1();
    void sceneChange2();
    /// The wheel's spin: none while sound is off or without the clip.
    Ox::Audio2::SourceRef lotteryRotate();

    Ox::Audio2::Sound sound;

private:
    Sound();
    void play(const std::string& path, float volume);
};

/// The music of the scenes, one track at a time, looped.
class BgMusic {
public:
    static BgMusic& ins();

    /// The world map.
    void home();
    /// A match-three level.
    void game();
    /// The restaurant.
    void sim();
    /// The merge board shares the level's track.
    void merge();

    Ox::Audio2::BackgroundMusic music;

private:
    BgMusic();
    void play(const std::string& path);
};

/// The clip at a resource path, or none, quietly, when there is no such clip: a missing clip is no fault of the game.
Engine::AudioClipRef clipAt(const std::string& path);

} // namespace Common
