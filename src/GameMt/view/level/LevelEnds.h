// Binds the ends of a level to the rules for its length: the win settlement with the bonus moves' flights and coins,
// and the popups of a loss.
#pragma once

namespace GameMt::LevelEnds {

/// At the level start, with the HUD bound.
void bind();
/// At the level's release.
void unbind();

} // namespace GameMt::LevelEnds
