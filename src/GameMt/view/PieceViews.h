// Binds the pieces' views to the rules for the length of a level: how pieces look, move, react and leave the board,
// and how the player's finger reaches them.
#pragma once

namespace GameMt::PieceViews {

/// At the level start, before the board is loaded, so that every piece gets its view.
void bind();
/// At the level's release: every hook set by `bind` is cleared, and nothing of the level is remembered.
void release();

} // namespace GameMt::PieceViews
