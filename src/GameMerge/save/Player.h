// The merge player's record: the mode's own stamina and the goals already completed.
#pragma once

#include <set>
#include <string>

#include "Common/account/Counts.h"

namespace GameMerge {

struct Player {
    static constexpr int MuscleMax = 50;

    static Player& ins();

    /// Apart from the match-three stamina of the account; it may pass its maximum after adverts.
    Common::CurrentMax muscle{MuscleMax, MuscleMax};
    /// Goal ids, which are the goals' row positions in the goal table.
    std::set<std::string> goalCompleted;
};

} // namespace GameMerge
