// What a sound player is asked to play, in order, while its clips still come from where they came before; the
// player gets its own way of finding clips back when the record ends.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Ox/audio/Audio2.h"

class HeardClips {
public:
    explicit HeardClips(Ox::Audio2::Sound& player) : player(player), shipped(player.Request) {
        player.Request = [this](const std::string& path) {
            clips.push_back(path);
            return shipped ? shipped(path) : Engine::AudioClipRef();
        };
    }
    ~HeardClips() { player.Request = shipped; }
    HeardClips(const HeardClips&) = delete;
    HeardClips& operator=(const HeardClips&) = delete;

    long times(std::string_view clip) const { return std::ranges::count(clips, clip); }

    std::vector<std::string> clips;

private:
    Ox::Audio2::Sound& player;
    Ox::Audio2::ClipRequest shipped;
};
