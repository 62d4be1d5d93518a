// The seats of a dining table, which customers are sent to and sit on.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>

#include "Engine/core/Ref.h"
#include "GameSim/management/articles/Article.h"

namespace GameSim {

struct Role;

/// Held by the customers sent to it, so that a seat that goes with its table leaves their handles dead.
struct DiningTableSeat : Object {
    Ref<Article> table;
    /// 4 or 8, which also says where the seat stands beside the table.
    int orien = 0;
    /// Whoever sits there, from sitting down to standing up. A customer on the way holds the seat without taking it.
    Ref<Role> role;
};

struct ComDiningTable {
    bool isOccupied() const;

    /// False while a build preview covers the table, so that nobody is sent to it.
    bool enabled = true;
    /// By orientation.
    tsl::ordered_map<int, std::unique_ptr<DiningTableSeat>> seats;
};

namespace DiningTableMgr {
/// The placed tables, in placement order.
inline Articles data;
} // namespace DiningTableMgr

namespace DiningTableHelper {
/// The seats nobody sits on, on the tables that take customers now; those held by a customer on the way count.
int getFreeSeatCount();
/// Every seat of the tables that take customers now.
int getEnabledSeatCount();
} // namespace DiningTableHelper

} // namespace GameSim
