// The start of a match-three level: the board is loaded, laid out and drawn, the level's views and pools made ready,
// and two seconds after the goal prompt the first move flow resolves the board.
#pragma once

namespace GameMt::Init {

/// Seconds after the start-up at which the board is centred, once the layout has placed its markers.
inline constexpr float LayoutDelaySeconds = 0.01f;
/// Seconds from the goal prompt to the first move flow.
inline constexpr float StartDelaySeconds = 2;

/// When the scene "Game" starts. A level that cannot be loaded is reported with its file and reason, and the player
/// goes back to the calling scene.
void exe();
/// The level's entry dialogue, when it has one, then `gameStart2`.
void gameStart();
void gameStart2();

} // namespace GameMt::Init
