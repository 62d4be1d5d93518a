// The moves of one fall step chained into paths: a column of pieces that follow each other down is one path.
#pragma once

#include <utility>
#include <vector>

#include "GameMt/rules/fall/FallStep.h"

namespace GameMt {

struct Emitter;

struct FallPath {
    /// Each path from the move that lands back to the last piece that follows it.
    using Path = std::vector<FallStepRetItem>;

    /// Moves whose destination is no move's origin: where the paths end.
    std::vector<FallStepRetItem> ends;

    /// One path per end, in the order of the moves; every move lies on at most one path.
    std::vector<Path> exe(std::vector<FallStepRetItem> moves);
};

/// One step of a fall played as a whole.
struct FallPlayStep {
    std::vector<FallPath::Path> paths;
    std::vector<std::pair<Entity*, Emitter*>> spawned;
};

} // namespace GameMt
