// What the map does with a level's result when the player comes back from it: the section and camera as they were,
// the stars of a win, and the glide on to the next level.
#pragma once

namespace Home {

namespace GameRetHandle {
/// The camera at the node of the player's progress, or at the section's last node when the progress lies beyond.
void current();
/// The camera at the node just won.
void win0();
/// The camera glides from the node just won to the next one, whose pre-level popup then opens.
void win();
/// The progress's place within the section shown.
int getCurrentNodeIdx();
/// A later visit of the process: the section and camera of the level entered, with its result applied.
void apply();
} // namespace GameRetHandle

namespace LevelProgressUpdate {
/// Notes the stars of a won level, unless it was once won with more, and saves them.
void star(int levelIdx);
/// Advances the progress past the level won: its stars noted, the account saved.
void exe();
} // namespace LevelProgressUpdate

} // namespace Home
