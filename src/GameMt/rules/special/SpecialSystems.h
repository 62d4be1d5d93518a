// The firing systems of special pieces, started together for a level.
#pragma once

namespace GameMt::SpecialSystems {
/// Fills every special step of the elimination round: the swap's combination, bombs, flyers and rainbows. Once a
/// level, before the round's `init`.
void init();
} // namespace GameMt::SpecialSystems
