// The locks above a piece: how many of them keep it from swapping, matching or falling.
#pragma once

namespace GameMt {

struct Cell;
struct Entity;
enum class SkillType;

namespace LockLower {
/// Every cell, in board order.
void update();
/// Counts the live locks in the cell's upper layers into its main piece.
void update(Cell& cell);
} // namespace LockLower

/// The same counts kept one lock at a time, for the main piece of the lock's cell.
namespace LockLowerCount {
void fix(SkillType type, const Entity& lock);
void unfix(SkillType type, const Entity& lock);
} // namespace LockLowerCount

} // namespace GameMt
