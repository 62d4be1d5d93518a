// The player's stored sound and music switches, and the effect players of every mode that the sound switch governs.
#pragma once

#include "Ox/audio/Audio2.h"

namespace Common::UaAudio {

/// "True" or "False"; absent means on. Any other text counts as absent, so that one bad stored value cannot stop
/// every start of the game.
inline constexpr const char* MusicKey = "MusicEnabled";
inline constexpr const char* SoundKey = "SoundEnabled";

/// Once at start-up.
void load();
/// Stores both switches and flushes the stored settings.
void save();

bool soundEnabled();
/// Switches the shared effects and every mode's own player together; stores nothing.
void setSoundEnabled(bool enabled);
/// A mode's own effect player, which follows the switch from now on. The player lives as long as the process.
void follow(Ox::Audio2::Sound& player);

} // namespace Common::UaAudio
