// One elimination round: the special combination of the last swap, every match, the queued bombs and flyers (again
// while a flyer set more off), the rainbows, and at the end the new special pieces take their cells.
#pragma once

#include <functional>

#include "Engine/core/Ref.h"

namespace GameMt {

namespace EliminateFlow {
/// The round is over.
extern Engine::Action onComplete;

/// The firing systems of the special pieces, each a step of the round that calls `done` when it has finished, at once
/// or after its own delays. A system sets its step when it starts; an unset step passes at once.
struct Systems {
    static Systems& ins();

    using Step = std::function<void(const Engine::Action& done)>;
    Step swapSpecial;
    Step bomb;
    Step flyer;
    Step rainbow;
    /// A flyer of the last step carried a bomb or set a special piece off, so the bombs fire again.
    std::function<bool()> flyerHasBomb;
};

/// Wires the round's chain; once a level.
void init();
/// Starts one round.
void exe();
} // namespace EliminateFlow

} // namespace GameMt
