/*
 * Derives the stars and the bar's fill from the score and its ranges.
 */
#include "GameMt/rules/goal/Player.h"

#include <cassert>

namespace GameMt {

int StarRating::getStar() const {
    // Upper bounds are exclusive: by default 1999 gives 1 star and 2000 gives 2.
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].first <= score && score < ranges[i].second) return static_cast<int>(i) + 1;
    return 0;
}

float StarRating::getProgress() const {
    assert(!ranges.empty());
    return static_cast<float>(score) / static_cast<float>(ranges.back().first);
}

} // namespace GameMt
