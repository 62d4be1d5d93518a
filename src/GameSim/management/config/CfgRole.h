// The tables of people: roles, staff grades, the staff roster, and what unlocks each type of customer.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "Ox/table/Record.h"

namespace GameSim {

namespace CfgRole {
/// Whole rows, by role id.
inline tsl::ordered_map<std::string, Ox::Record> data;
} // namespace CfgRole

namespace CfgRoleGrade {
struct Item {
    struct RoleAttribute {
        float moveSpeed = 0;
        /// Seconds.
        int workDuration = 0;
        int restDuration = 0;
        float makeFoodTimeScale = 1;
    };

    int idx = 0;
    int scoreEmployee = 0;
    int costMoney = 0;
    int costMoney2 = 0;
    int conditionStoreGrade = 0;
    RoleAttribute roleAttribute;
};
inline tsl::ordered_map<std::string, std::vector<Item>> data;
} // namespace CfgRoleGrade

namespace CfgEmployee {
struct Item {
    enum class Method { Hired, Awarded };

    /// Empty in the blank entries that stand for staff still to come.
    std::string roleId;
    Method method = Method::Hired;
};
inline std::vector<Item> data;
} // namespace CfgEmployee

namespace CfgCustomerUnlock {
/// An empty condition always holds.
struct CfgItem {
    std::string roleId;
    std::string foodId;
    std::string articleId;
    std::string employeeId;
    /// Only shown in the handbook.
    int evaluation = 0;
};
inline std::vector<CfgItem> data;
} // namespace CfgCustomerUnlock

} // namespace GameSim
