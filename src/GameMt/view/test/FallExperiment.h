// A fall played as a wave: each piece of a column starts a little after the one below it. A trial that the level's
// own fall did not take up; nothing calls it.
#pragma once

namespace GameMt::test111 {

/// Seconds between the starts of two pieces of one path.
inline constexpr float FollowSeconds = 0.12f;
/// Seconds for a piece to cross one cell.
inline constexpr float CellSeconds = 0.1f;

/// Settles the board at once, then plays every piece's moves on its own sequence, landing at the end.
void exe3();

} // namespace GameMt::test111
