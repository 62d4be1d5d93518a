// The way from the restaurant into a match-three level, shared by the HUD's button and the arcade cabinet's bubble.
#pragma once

namespace GameSim::LevelEntry {

/// Whether the level pays its coins when won.
enum class Award { None, Coins };

/// Offers level `idx` (from 1) in the pre-level popup, coming back to the restaurant afterwards. Past the last level
/// the restaurant offers
/// (`UiBubbleMatchThree::levelMax`) the player is told that there are no more, and stays.
void open(int idx, Award award);

} // namespace GameSim::LevelEntry
