// A customer's meal: sit, order, wait, eat, pay, leave. Waiters and the player's taps move it on alike.
#pragma once

#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace RoleCmd_Dine {
void setRoleTarget(Role& role, const Ref<DiningTableSeat>& seat);
/// Walks to the held seat, sits down and orders.
void flowMove(Role& role);
void call(Role& role);
/// The order was taken: the customer waits for the dish, or leaves when it cannot be made.
void handleCall(Role& role);
void eat(Role& role);
/// Eats, then calls for the bill.
void flowEat(Role& role);
/// Pays, stands up and leaves, perhaps by way of a decoration.
void flowPay(Role& role);
} // namespace RoleCmd_Dine

namespace DineSeat {
void seatEnter(Role& role, Action onComplete);
/// Does nothing for a customer who holds no seat.
void seatLeave(Role& role, Action onComplete = {});
} // namespace DineSeat

namespace DineFoodOnTable {
/// With no dish given, a new one of the ordered kind is made.
void show(Role& role, Ref<Food> food = {});
void hide(Role& role);
} // namespace DineFoodOnTable

} // namespace GameSim
