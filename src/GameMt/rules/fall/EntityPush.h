// The nudge that a blast or a prop gives to the pieces around its cell.
#pragma once

namespace GameMt {

struct Cell;
struct Entity;

namespace EntityPush {
/// The main pieces of the four neighbours, each pushed away from the cell.
void exe4(const Cell& cell);
/// Pushes the view a little toward `dir` (0 up, then clockwise in eighths) and back; another dir does not move it.
void exe(const Entity& entity, int dir);
/// Not for 2 x 2 pieces, kinds marked so, pieces without a view, or pieces under a cover or lock.
bool can(const Entity& entity);
} // namespace EntityPush

} // namespace GameMt
