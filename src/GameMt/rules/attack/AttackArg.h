// The kind of a hit on a cell and the batch it belongs to, shared by the rules and the presentation.
#pragma once

#include <cstdint>

namespace GameMt {

/// Stored as an integer.
enum class AttackType : int32_t {
    /// A matched cell, a prop, a flyer's or rainbow's strike, or a hit passed on by a transmitting piece.
    None = 0,
    /// A blast wave.
    Bomb = 1,
    /// The splash of a plain match.
    SputterMatch = 2,
    /// The splash of a match that formed a special piece.
    SputterCombine = 3,
    /// The splash of a rainbow strike.
    SputterRainbow = 4,
};

/// One batch is one plain match, one formed special, one blast or one rainbow.
struct AttackArg {
    AttackType attackType = AttackType::None;
    int32_t idBatch = 0;
};

} // namespace GameMt
