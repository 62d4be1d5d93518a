// The merge board's sound effects, one call for each moment they mark.
#pragma once

#include "Ox/audio/Audio2.h"

namespace GameMerge::Sound {

/// The mode's own player; it lives for the process and follows the sound switch of the settings.
Ox::Audio2::Sound& sound();
/// Clips by resource path, played in 2D and once.
void init();

/// Two items became one.
void merge();
/// An emitter produced an item.
void emit();
/// A goal's complete button came up.
void meetGoal();
/// An item was sold: the restaurant's payment.
void sell();
/// An item was bought from the shop.
void buy();
/// A delivered item flies out of its parcel onto the board.
void unpack();

} // namespace GameMerge::Sound
