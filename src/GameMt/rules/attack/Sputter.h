// The splash of a plain match or a rainbow strike on the four cells around: only kinds that take splashes are hit,
// some only by their own colour, and the parts of a coalition pass the hit to a member of the attacker's colour.
#pragma once

#include <functional>

namespace GameMt {

struct Cell;
struct Entity;

namespace Sputter {
/// Deals the splash hit on a cell.
using Handler = std::function<void(Cell& cell)>;

/// Splashes the board cells around `cell` (up, right, down, left) once each. `attacker` is the piece eliminated or
/// struck there, and may be null; with no handler a splashed cell takes a direct hit.
void exe(const Cell& cell, const Entity* attacker, const Handler& handler);
void handleCell(Cell& neighbour, const Entity* attacker, const Handler& handler);
/// A transmitting part passes the hit on, to itself or to a coalition member of the attacker's colour; true stops
/// the splash at that cell.
bool transmit(Cell& neighbour, const Entity* attacker);
/// Whether the top entity of the cell takes this splash; an empty cell does.
bool test(const Cell& neighbour, const Entity* attacker);
} // namespace Sputter

} // namespace GameMt
