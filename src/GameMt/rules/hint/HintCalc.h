// The moves that the player could make next: every swap that makes a match and every special piece that can be
// tapped. An empty list means the board is stuck and wants a reshuffle.
#pragma once

#include <vector>

#include "GameMt/rules/Coord.h"

namespace GameMt {

class Map;
struct Cell;
struct Entity;

struct HintCalcRetItem {
    /// The swap moves the piece of `from` into `to`, where the match forms; both null for a tap hint.
    Cell* from = nullptr;
    Cell* to = nullptr;
    /// The cells of the match after the swap, or the special piece's own cell.
    std::vector<Cell*> shapeCoords;
    /// The pieces in those cells, as they stand after the swap.
    std::vector<Entity*> entities;
};

class HintCalc {
public:
    static HintCalc& ins();

    /// Searches the live board on the calling thread; nothing else may touch the board meanwhile.
    const std::vector<HintCalcRetItem>& exe();
    /// The search on any board, the live one or a copy; its trial swaps are undone before it returns.
    static std::vector<HintCalcRetItem> search(Map& map);
    /// The hints of one trial swap, at most one per priority group and side.
    static void exe1(Map& map, Coord c1, Coord c2, std::vector<HintCalcRetItem>& out);
    /// The tap hint of one cell.
    static void combine(Cell& cell, std::vector<HintCalcRetItem>& out);

    /// The last search; the level's release empties it.
    std::vector<HintCalcRetItem> result;
};

namespace HintSort {
/// The hints of exactly three cells come first; each class keeps the search's order, so one board always gives
/// the same first hint.
void exe(std::vector<HintCalcRetItem>& list);
} // namespace HintSort

/// The developer's command for a search on demand; the panels call `HintCalc::exe` themselves.
namespace HintCmd {
inline void calc() {}
} // namespace HintCmd

} // namespace GameMt
