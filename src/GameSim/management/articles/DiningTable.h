// The seats of a dining table, which customers are sent to and sit on.
#pragma once

#include <tsl/ordered_map.h>

#include "Engine/core/Ref.h"
#include "GameSim/management/articles/Article.h"

namespace GameSim {

struct Role;

struct DiningTableSeat {
    Ref<Article> table;
    /// 4 or 8, which also says where the seat stands beside the table.
    int orien = 0;
    /// Whoever sits there or holds it on the way; none when free.
    Ref<Role> role;
};

struct ComDiningTable {
    bool isOccupied() const;

    /// False while a build preview covers the table, so that nobody is sent to it.
    bool enabled = true;
    /// By orientation.
    tsl::ordered_map<int, DiningTableSeat> seats;
};

namespace DiningTableMgr {
/// The placed tables, in placement order.
inline Articles data;
} // namespace DiningTableMgr

} // namespace GameSim
