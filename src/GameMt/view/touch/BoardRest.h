// Whether the board has come to rest: what the player sees stands where the rules have put it, so that a swipe
// lands on the piece it seems to.
#pragma once

namespace GameMt::BoardRest {
/// Every piece shown on the board stands on its cell, main pieces in the piece layer, with its picture unjolted.
/// A 2 x 2 piece, drawn over its whole block, and hidden views do not count.
bool exe();
} // namespace GameMt::BoardRest
