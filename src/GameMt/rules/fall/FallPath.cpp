/*
 * Finds the moves that end a path, then follows each one back from origin to origin. With moves 1
 * to 0, 2 to 1 and 3 to 2, only the first is an end, and the path lists them in that order.
 */
#include "GameMt/rules/fall/FallPath.h"

#include <algorithm>

namespace GameMt {

std::vector<FallPath::Path> FallPath::exe(std::vector<FallStepRetItem> moves) {
    ends.clear();
    for (const FallStepRetItem& move : moves)
        if (std::ranges::none_of(moves, [&](const FallStepRetItem& other) { return other.cell1 == move.cell2; }))
            ends.push_back(move);
    std::vector<Path> paths;
    for (const FallStepRetItem& end : ends) {
        Path& path = paths.emplace_back(Path{end});
        for (;;) {
            const Cell* origin = path.back().cell1;
            const auto follower = std::ranges::find_if(
                moves.rbegin(), moves.rend(), [&](const FallStepRetItem& move) { return move.cell2 == origin; });
            if (follower == moves.rend()) break;
            path.push_back(*follower);
            // A used follower leaves the list, so no later path can take it. The end itself may
            // stay: its destination is no move's origin, so no search asks for it.
            moves.erase(std::next(follower).base());
        }
    }
    return paths;
}

} // namespace GameMt
