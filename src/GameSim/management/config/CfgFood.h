// The table of dishes and their grades.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "GameSim/management/config/ArticleType.h"

namespace GameSim::CfgFood {

struct GradeItem {
    int idx = 0;
    int costMoney = 0;
    int costMoney4 = 0;
    /// What a diner pays.
    int price = 0;
    int scoreFood = 0;
};

struct Item {
    std::string id;
    ArticleType makingFacility = ArticleType::None;
    /// Seconds at time scale 1.
    float makingDuration = 0;
    std::vector<GradeItem> grade;
};

inline tsl::ordered_map<std::string, Item> data;

} // namespace GameSim::CfgFood
