// The tables of the restaurant as a whole: its grades and its idle income.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace GameSim {

namespace CfgStoreGrade {
struct Item {
    int grade = 0;
    int scoreArticle = 0;
    int scoreFood = 0;
    int scoreEmployee = 0;
    int CustomerAttractMax = 0;
    /// Seconds for one point of attraction power.
    int CustomerAttractRecoveryDuration = 0;
};
/// Indexed by grade. Grade 0 has no row in the table and is all zeros.
inline std::vector<Item> data;
} // namespace CfgStoreGrade

namespace CfgAutoIncome {
struct CfgItem {
    std::string id;
    int moneyPerMin = 0;
    int max = 0;
};
/// By the number of owned grades of the welcome desk.
inline tsl::ordered_map<std::string, CfgItem> data;
} // namespace CfgAutoIncome

} // namespace GameSim
