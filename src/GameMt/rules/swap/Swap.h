// Whether two neighbouring pieces may change places, the exchange itself, and the last player swap kept for the round
// that follows it.
#pragma once

#include <vector>

#include "GameMt/rules/Coord.h"
#include "GameMt/rules/swap/SwapType.h"

namespace GameMt {

class Map;

namespace SwapJudge {
/// What `swappable` answers.
enum Verdict { Refused = 0, Allowed = 1, AllowedIfMatch = 2 };

/// A cell off the board or without a main piece refuses.
int swappable(Coord c1, Coord c2);
/// On a board other than the live one.
int swappable(const Map& map, Coord c1, Coord c2);
/// Tries the swap on the live board when it needs a match, and leaves the board as it was.
bool exe(Coord c1, Coord c2);
/// Some placement of the shape over c1, or else over c2, matches.
bool isMatch(Coord c1, Coord c2, const std::vector<Coord>& offsets);
/// c1 and c2 are on the board, and the three cells hold plain pieces that all match.
bool isMatch(Coord c, Coord c1, Coord c2);
} // namespace SwapJudge

namespace Swap {
/// Exchanges the main pieces, cells and pieces both; false, changing nothing, when a cell has none. A second call
/// with the same cells undoes it.
bool exe(Coord c1, Coord c2);
bool exe(Map& map, Coord c1, Coord c2);
} // namespace Swap

struct SwapMemory {
    static SwapMemory& ins();
    void clear() { data.clear(); }

    /// The pieces of the last player swap, from the swap to the end of the move's first round: first the one now in
    /// the cell touched first.
    std::vector<Entity*> data;
    /// Judged before the pieces moved; kept until the next swap.
    SwapType type = SwapType::None;
};

} // namespace GameMt
