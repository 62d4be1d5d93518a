// Ties the rules' sound events that no view shows (matches, collected pieces, landings, portal passages) to the
// level's sounds for the length of a level.
#pragma once

namespace GameMt::LevelSounds {

/// At the level's start-up.
void bind();
/// At its release: the rules fall silent again.
void unbind();

} // namespace GameMt::LevelSounds
