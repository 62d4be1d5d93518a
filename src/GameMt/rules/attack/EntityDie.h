// What a death pays and how the dead leave the board: score, praise, goals, the pads a big jelly leaves behind, the
// extra cells of 2 x 2 pieces and the clearing of a coalition.
#pragma once

namespace GameMt {

struct Entity;

namespace EntityDie {
/// The piece has just lost its last hit point. Pieces without a coalition go back to the pool; coalition members stay
/// dead in their cells until the whole coalition is cleared.
void exe(Entity& entity);
/// Only the kind that spreads pads: pads under the free cells around it, which the pad goal then counts.
void genPad(Entity& entity);
/// A 2 x 2 piece leaves all its cells.
void expandedCells(Entity& entity);
/// When every member is dead, the coalition leaves its cells and its leader dies and counts.
void coalition(Entity& entity);
} // namespace EntityDie

} // namespace GameMt
