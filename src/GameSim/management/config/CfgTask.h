// The line of main tasks, in the order the player meets them.
#pragma once

#include <string>
#include <vector>

namespace GameSim::CfgTaskMain {

struct Item {
    std::string id;
    /// The feature that passing this task unlocks, such as "Menu"; empty for none.
    std::string guide;
};

inline std::vector<Item> data;

} // namespace GameSim::CfgTaskMain
