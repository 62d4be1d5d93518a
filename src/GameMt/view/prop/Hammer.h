// The hammer: swings in from its button, strikes one cell with a jolt of the board and swings back.
#pragma once

namespace GameMt {

struct Cell;

namespace Hammer {
/// The board resolves once the strike has landed.
void exe(Cell& cell);
/// The strike itself; a piece that cannot be hurt answers back.
void hit(Cell& cell);
} // namespace Hammer

} // namespace GameMt
