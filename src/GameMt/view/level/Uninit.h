// The end of a match-three level: every tween stops and every container of the level is emptied, so that the next
// level, or any other scene, starts clean.
#pragma once

namespace GameMt::Uninit {

/// When the scene ends, and before a level is entered again from inside it. A second call finds nothing left to do.
void exe();

} // namespace GameMt::Uninit
