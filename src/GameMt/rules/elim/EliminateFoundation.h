// One pass over every match on the board: special pieces in a match are set off, matches of special shapes form new
// pieces, and the rest are eliminated plainly with their splash.
#pragma once

#include <functional>
#include <vector>

namespace GameMt {

struct Cell;

namespace EliminateFoundation {
/// Called with whether there was any match; after the glide of new specials when some formed.
extern std::function<void(bool matched)> onComplete;
/// Plain matches eliminated in the running move; the match sound's index.
extern int counter;

void exe();
/// Offers every cell's piece to fire.
void handleSkill(const std::vector<Cell*>& cells);
/// A plain match: its splash, then a direct hit on each matched cell.
void eliminate(const std::vector<Cell*>& cells);
/// The move has completed.
void resetCounter();
} // namespace EliminateFoundation

} // namespace GameMt
