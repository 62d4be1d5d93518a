// Putting an item into a cell and taking it off the board.
#pragma once

#include "GameMerge/board/Map.h"

namespace GameMerge {

namespace EntityPlace {
/// Seconds of the move to a new cell.
inline constexpr float MoveSeconds = 0.2f;

/// The item leaves its cell, if any, and takes `cell`; its view stays where it is.
void bind(const EntityPtr& e, Cell& cell);
/// The item's cell becomes empty and the item unbound.
void unbind(const EntityPtr& e);
/// Binds, and the view moves to the cell's centre.
void exe2(const EntityPtr& e, Cell& cell);
/// Binds, and the view stands at the cell's centre at once.
void exeInstant(const EntityPtr& e, Cell& cell);
} // namespace EntityPlace

namespace EntityPool {
/// Unbinds the item and destroys its view, with every tween of the view, its icon and its cooldown ring.
void destroy(const EntityPtr& e);
} // namespace EntityPool

} // namespace GameMerge
