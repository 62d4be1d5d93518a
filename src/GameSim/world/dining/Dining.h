// A customer's meal at a dining table: walking to the seat, sitting down, ordering, waiting, eating, paying and
// standing up again, and the search for a free seat.
#pragma once

#include <map>
#include <string>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Every timed step of a meal is targeted at the customer's root, so a new walk, a stop or the end of patience
/// cancels whatever the customer was about to do; the complaints after leaving are untargeted and always come.
namespace RoleCmd_Dine {

/// Where a customer stands, sits and is served, by the orientation of the seat.
struct OrienDataItem {
    /// The cell where the customer stands before sitting down, from the cell under the table.
    Vec2i vCoordOffset{0};
    /// In the space of the table's child "Role", which stands at the table's origin.
    Vec3 seatPos{0};
    /// The local z once seated.
    int sitZ = 0;
    /// In the table's space.
    Vec3 foodPos{0};
};
/// Only orientations 4 and 8 have a seat.
const std::map<int, OrienDataItem>& OrienData();

/// The cell beside the seat where a customer stands before sitting down and after standing up; none where the map
/// has no cell.
Vertex* standCell(const Article& table, int orien);
/// The customer holds the seat, in place of any it held.
void setRoleTarget(Role& role, DiningTableSeat& seat);
/// To the held seat, then ordering. The customer holds its seat already.
void flowMove(Role& role);
void moveToSit(Role& role, Action onComplete);
/// Orders a dish and waits for somebody to take the order, for a while.
void call(Role& role);
/// The order is taken: the dish is waited for when it can be made, else the customer leaves.
void handleCall(Role& role);
void noFood(Role& role);
void waitForFood(Role& role);
/// Eats for a while, then asks to pay. A second call changes nothing but starts another wait.
void eat(Role& role);
/// Pays for the dish when asking to pay; outside that pays nothing.
void pay(Role& role);
void flowEat(Role& role);
/// Pays, if it is due, and stands up and leaves in every case.
void flowPay(Role& role);
void setTableSit(Role& role, Article& table, int orien);
/// Frees the held seat and lets go of it.
void relieve(Role& role);
/// The cell one step along x from the cell nearest the table; none when the map has no such cell.
Vertex* getMoveStandPos(const Article& table);
/// A learned dish drawn at random, or empty.
std::string selectFood(const Role& role);

} // namespace RoleCmd_Dine

namespace DineSeat {
/// From the stand cell beside the seat onto it; completes one second after sitting down.
void seatEnter(Role& role, Action onComplete);
/// Back to the stand cell and onto the ground; nothing, and no completion, when the customer holds no seat.
void seatLeave(Role& role, Action onComplete);
/// Keeps x and y.
void setZ(const NodeRef& trans, float z);
} // namespace DineSeat

/// How long a customer waits for somebody to take the order.
namespace DineCallTimeout {
/// Seconds, drawn from the first up to the second.
constexpr float LeastPatience = 10, MostPatience = 15;

void start(Role& role);
void onTimeout(Role& role);
/// Kills every tween of the customer's root, and with it anything else it was about to do.
void stop(Role& role);
} // namespace DineCallTimeout

/// The dish on the table in front of a customer.
namespace DineFoodOnTable {
/// A new dish of the order when `food` is none.
void show(Role& role, Ref<Food> food);
void appearAnim(Food& food);
void hide(Role& role);
} // namespace DineFoodOnTable

namespace DineTableFind {
/// A free seat of an enabled table, drawn at random, or none.
Ref<DiningTableSeat> findRnd();
/// The first role in the world that holds the seat, or none.
Ref<Role> findTarget(const DiningTableSeat& seat);
/// The first table with a free seat, and that seat's orientation; or none.
Ref<Article> find(int& orien);
} // namespace DineTableFind

} // namespace GameSim
