// A waiter's jobs. Each is a claim, a walk, and something done on arrival, after which the waiter decides again.
#pragma once

#include <optional>

#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace ServeCall {
/// The nearest unclaimed guest who wants to order.
Ref<DiningTableSeat> findTarget(const Role& waiter);
void exe(Role& waiter, DiningTableSeat& seat);
bool isTargetValid(const Role& waiter);
void clearTarget(Role& waiter);
} // namespace ServeCall

namespace TakeFood {
struct Slot {
    Ref<Article> counter;
    int idx;
};
/// The first unclaimed dish on a counter.
std::optional<Slot> findTarget();
void exe(Role& waiter, const Slot& slot);
bool isTargetValid(const Role& waiter);
void clearTarget(Role& waiter);
} // namespace TakeFood

namespace BringFood {
/// The first guest who waits for this dish and is not being brought one.
Ref<DiningTableSeat> findTarget(const std::string& foodId);
void exe(Role& waiter);
} // namespace BringFood

namespace PayCall {
/// The first unclaimed guest who wants to pay.
Ref<DiningTableSeat> findTarget();
void exe(Role& waiter, DiningTableSeat& seat);
bool isTargetValid(const Role& waiter);
void clearTarget(Role& waiter);
} // namespace PayCall

} // namespace GameSim
