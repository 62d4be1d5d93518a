// The game's one player of sound effects and its one player of music, with their stored switches.
#pragma once

#include <string>

#include "Ox/audio/Audio2.h"

namespace Common {

/// Every mode plays its effects here, so that the one switch silences them all.
class Sound {
public:
    static Sound& ins();

    /// The clip at a resource path. The source, or none while sound is off.
    Ox::Audio2::SourceRef play(const std::string& path, float volume = 1, float pitch = 1);
    void btnClick();
    void sceneChange1();
    void sceneChange2();
    void lotteryRotate();

    Ox::Audio2::Sound sound;

private:
    Sound();
};

class BgMusic {
public:
    static BgMusic& ins();

    void home();
    void game();
    void sim();
    void merge() { game(); }

    Ox::Audio2::BackgroundMusic music;

private:
    BgMusic();
};

/// The stored switches of both players.
namespace UaAudio {
void load();
void save();
} // namespace UaAudio

namespace ButtonClickSoundSetter {
/// Every button at and below `root` clicks once, however often this is called.
void add(const Engine::NodeRef& root);
void remove(const Engine::NodeRef& root);
} // namespace ButtonClickSoundSetter

} // namespace Common
