// A whole fall shown in one go, from the steps the rules have already settled: the pieces of a column follow each
// other down a little apart instead of the board stepping in lockstep. Nothing in play uses it yet.
#pragma once

#include <vector>

namespace GameMt {

struct FallPlayStep;

namespace FallWholePresentation {
/// Along each path of the first step the views start `SettleViews::fallPathStaggerSeconds` apart, the lowest first;
/// each later move of a piece is one more `SettleViews::fallStepSeconds` glide after its last; a piece that an
/// emitter spawned stays hidden until the pieces below have made room, then shows on the emitter's cell. Every
/// piece lands at the end of its own moves.
void exe(const std::vector<FallPlayStep>& steps);
} // namespace FallWholePresentation

} // namespace GameMt
