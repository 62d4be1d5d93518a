// The merge board's sound effects, one call for each moment they mark.
#pragma once

#include "Ox/audio/Audio2.h"

namespace GameMerge::Sound {

/// The mode's own player; it lives for the process and follows the sound switch of the settings.
Ox::Audio2::Sound& sound();
/// Clips by resource path, played in 2D and once.
void init();

/// Two items became one, of `grade` in its line: the higher the item made, the higher the pop, up to a ceiling.
void merge(int grade);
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
/// A finger lifts an item to drag it, or picks one out with a tap.
void pickUp();
/// A dragged item settles into an empty cell or trades places with another.
void putDown();
/// What the finger asked cannot be: a drop that neither merges nor moves, an emitter that has no room or is
/// resting, a payment without the gems for it.
void refuse();
/// An emitter is tapped with no energy left to work it.
void noEnergy();
/// A web is paid away and its item is free.
void webClear();
/// An emitter that is used up by its last charge folds away.
void basketGone();
/// An emitter's rest is over while the board is open, and it can be worked again.
void emitterReady();
/// The energy a video pays flies in to the counter.
void energyGot();
/// A completed goal's items have reached it and paid out.
void goalDelivered();

} // namespace GameMerge::Sound
