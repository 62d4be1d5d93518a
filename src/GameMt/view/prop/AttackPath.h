// The path attack: a short random walk of cells from the chosen one, hit one after another while a bubble travels
// along it and the pieces around each hit cell wobble.
#pragma once

#include <vector>

namespace GameMt {

struct Cell;

namespace AttackPath {
/// The cells that a path attack hits at most.
inline constexpr int pathLength = 5;

void exe(Cell& cell);
/// At most `len` cells, the first being `cell`; the walk never steps onto a block or back onto itself, and it draws
/// from the rules' random source, so a level replays it the same.
std::vector<Cell*> getPath(Cell& cell, int len);
/// The travelling bubble and the wobbles; nothing for an empty path.
void presentation(const std::vector<Cell*>& path);
/// The wobble of the pieces around a hit cell.
void p(Cell& cell);
/// The first cell whose main piece is one of the level's goals, or null; the prop does not use it.
Cell* getCell(const std::vector<Cell*>& cells);
} // namespace AttackPath

} // namespace GameMt
