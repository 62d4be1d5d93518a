// Sample goals written out by hand, from before the goal table; the goal bar reads the table instead.
#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace GameMerge {

struct GoalData {
    struct GoalItem {
        std::string id;
        /// Item id and required count.
        tsl::ordered_map<std::string, int> entities;
    };

    static GoalData& ins() {
        static GoalData samples;
        return samples;
    }

    std::vector<GoalItem> data{
        {"010", {{"201_001", 1}, {"201_002", 2}}},
        {"010", {{"202_001", 1}}},
        {"010", {{"203_002", 1}}},
    };
};

} // namespace GameMerge
