// One attempt at a match-three level by a bot that plays as a player does, with no booster, prop or extra move:
// what the balance of the levels is measured by.
#pragma once

#include <cstdint>
#include <string>

#include "play/Driver.h"
#include "play/bots/GameBot.h"

namespace Play {

struct Attempt {
    enum class End { Won, Lost, Stuck };

    End end = End::Stuck;
    /// Of a win, as the level records them.
    int stars = 0;
    /// When the level was won or lost, before a win turns the rest into bonus.
    int movesLeft = 0;
    int movesGiven = 0;
    /// What the star thresholds are measured against, when the level ended.
    int score = 0;
};

/// Starts the level `id` afresh, with all chance of the game and the bot drawn from `seed`, and plays it to its end.
/// An attempt that has not ended after `mostSeconds` of game time is stuck. The first attempt in a process meets the
/// game's first-time set-up and may play another game than later ones on the same seed: see `warmUp`.
Attempt attemptLevel(Driver& game, const std::string& id, GameBot::Aim aim, uint64_t seed, double mostSeconds);

/// An attempt whose result does not count, after which every seed plays one game wherever it stands in a list.
void warmUp(Driver& game, const std::string& id, double mostSeconds);

} // namespace Play
