// Dining tables, their seats, and the search for a free one.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

struct Article;
struct Role;

/// A seat is *held* by the customer who was sent to it, and *taken* while somebody sits on it.
struct DiningTableSeat : Object {
    Ref<Article> table;
    /// The way its guest faces.
    int orien = 0;
    /// Who sits on it.
    Ref<Role> role;
};

struct ComDiningTable {
    /// Throws for an orientation that is repeated, or that no seat can have.
    void addSeat(Article& table, int orien);

    /// False while a build preview covers the table.
    bool enabled = true;
    std::vector<std::unique_ptr<DiningTableSeat>> seats;
};

/// Where things are at a seat. Cells count from the one under the table; positions are in the table's space.
struct SeatLayout {
    static const SeatLayout& of(int orien);

    /// Where the guest stands before sitting down.
    Vec2i vCoordOffset;
    /// Its z holds while the guest steps in or out, `sitZ` while they sit.
    Vec3 seatPos;
    float sitZ;
    Vec3 foodPos;
    Vec2i waiterCoordOffset;
    int waiterOrien;
};

namespace DiningTableMgr {
inline std::vector<Ref<Article>> data;
}

namespace DineTableFind {
/// A seat of an enabled table that is neither held nor taken, or none.
Ref<DiningTableSeat> findRnd();
/// The first such seat.
Ref<DiningTableSeat> find();
/// Who holds the seat, or nobody.
Ref<Role> findTarget(const DiningTableSeat& seat);
} // namespace DineTableFind

/// Only enabled tables count.
namespace DiningTableHelper {
/// Seats that are not taken.
int getFreeSeatCount();
int getEnabledSeatCount();
} // namespace DiningTableHelper

} // namespace GameSim
