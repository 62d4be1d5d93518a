/*
 * Moves the two audio switches between the stored settings and the players. Music has a single
 * player, which holds its own switch; for effects the flag on the shared `Sound` is the reference,
 * and `setSoundEnabled` copies it to each player entered through `follow`.
 */
#include "Common/audio/UaAudio.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "Common/audio/Sound.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Ox/data/DataPersist.h"

namespace Common::UaAudio {

namespace {

std::vector<Ox::Audio2::Sound*>& followers() {
    // A function's static is built at first use, so `follow` works even during the start-up of
    // other static objects.
    static std::vector<Ox::Audio2::Sound*> players;
    return players;
}

bool sameWord(std::string_view text, std::string_view lowerWord) {
    // The cast matters because `tolower` is undefined for negative characters. Only `text` is
    // lowered, so `lowerWord` must come in lower case.
    return std::ranges::equal(text, lowerWord, [](char a, char b) { return std::tolower((unsigned char)a) == b; });
}

/// The words true and false in any case.
std::optional<bool> parseSwitch(std::string_view text) {
    text = Engine::trim(text);
    if (sameWord(text, "true")) return true;
    if (sameWord(text, "false")) return false;
    return std::nullopt;
}

bool loadSwitch(const char* key) {
    const std::string stored = Ox::DataPersist::getString(key, "True");
    const std::optional<bool> value = parseSwitch(stored);
    if (!value) Engine::Log::warning("the stored {} \"{}\" is no switch: it is taken as on", key, stored);
    return value.value_or(true);
}

const char* switchText(bool on) { return on ? "True" : "False"; }

} // namespace

void load() {
    BgMusic::ins().music.setEnabled(loadSwitch(MusicKey));
    setSoundEnabled(loadSwitch(SoundKey));
}

void save() {
    Ox::DataPersist::setString(MusicKey, switchText(BgMusic::ins().music.Enabled()));
    Ox::DataPersist::setString(SoundKey, switchText(soundEnabled()));
    Ox::DataPersist::save();
}

bool soundEnabled() { return Sound::ins().sound.Enabled; }

void setSoundEnabled(bool enabled) {
    Sound::ins().sound.Enabled = enabled;
    for (Ox::Audio2::Sound* player : followers()) player->Enabled = enabled;
}

void follow(Ox::Audio2::Sound& player) {
    // Takes the present state at once; a player that joins before `load` is corrected when `load`
    // calls `setSoundEnabled`.
    player.Enabled = soundEnabled();
    followers().push_back(&player);
}

} // namespace Common::UaAudio
