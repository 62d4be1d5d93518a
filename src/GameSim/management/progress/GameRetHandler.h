// What the restaurant does with the result of a level when the player comes back to it.
#pragma once

namespace GameSim {

namespace GameRetHandler {
void exe();
} // namespace GameRetHandler

/// A won level has advanced and saved the account before the scene changed: only the result is cleared.
namespace GameRetHandler_MatchThree {
void exe();
void win();
} // namespace GameRetHandler_MatchThree

namespace GameRetHandler_Merge {
void exe();
} // namespace GameRetHandler_Merge

} // namespace GameSim
