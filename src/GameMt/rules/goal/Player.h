// The running level's moves and goals, and its score against the star thresholds.
#pragma once

#include <tsl/ordered_map.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace GameMt {

struct Player {
    struct Step {
        int initial = 0;
        /// Moves left.
        int current = 0;

        int elapsed() const { return initial - current; }
        void setCurrentAsInitial() { current = initial; }
    };

    Step step;
    struct PassTarget {
        /// The count still to collect, by goal id, in the level's order.
        tsl::ordered_map<std::string, int> collection;
    } passTarget;
};

struct PlayerMgr {
    static PlayerMgr& ins() {
        static PlayerMgr players;
        return players;
    }
    Player local;
};

struct StarRating {
    static StarRating& ins() {
        static StarRating rating;
        return rating;
    }

    /// Points for one entity that dies or one plain piece absorbed into a new special piece.
    static constexpr int pointsPerPiece = 10;

    void add() { score += pointsPerPiece; }
    /// 1 + the index of the first pair that holds the score, or 0 below every pair.
    int getStar() const;
    /// The fill of the rating bar: the score against the last threshold, above 1 past it. Needs a threshold.
    float getProgress() const;
    /// The thresholds stay.
    void reset() { score = 0; }

    int score = 0;
    /// Star n is reached when min <= score < max of pair n; a level may replace them.
    std::vector<std::pair<int, int>> ranges{{1000, 2000}, {2000, 3000}, {3000, INT_MAX}};
};

} // namespace GameMt
