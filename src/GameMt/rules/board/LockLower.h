// The locks above a piece: how many of them keep it from swapping, matching or falling.
#pragma once

namespace GameMt {

struct Cell;

namespace LockLower {
/// Every cell, in board order.
void update();
/// Counts the live locks in the cell's upper layers into its main piece.
void update(Cell& cell);
} // namespace LockLower

} // namespace GameMt
