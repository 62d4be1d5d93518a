// The goal table "config/game_merge/goal.xml": what each goal asks for and what it pays.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

namespace GameMerge {

namespace CfgGoal {
inline constexpr const char* Path = "config/game_merge/goal.xml";
/// A goal that names no reward pays this much of the fourth currency.
inline constexpr int DefaultMoney4 = 1;

struct Item {
    /// The goal's row position among the kept rows, so saved completions depend on the table's row order.
    std::string id;
    /// Item id and required count, in the order written.
    tsl::ordered_map<std::string, int> entity;
    int money4 = DefaultMoney4;
};

/// In table order.
inline std::vector<Item> data;
} // namespace CfgGoal

namespace CfgGoalLoader {
void exe();
/// One "Goal" cell: "id=count" items between ","; an id named twice is a fault of the table.
tsl::ordered_map<std::string, int> parse(std::string_view str);
} // namespace CfgGoalLoader

} // namespace GameMerge
