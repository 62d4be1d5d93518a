// A waiter's jobs. Each is a claim, a walk to where the job is done, and the job on arrival, after which the waiter
// decides again. Claims are plain fields that the other waiters' searches read within the same tick.
#pragma once

#include <string>
#include <vector>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Taking an order.
namespace ServeCall {
/// Scratch for the search, emptied at each.
std::vector<DiningTableSeat*>& list();
/// The calling customer nearest the waiter whom no other waiter is on the way to; the earlier table wins a tie.
Ref<DiningTableSeat> findTarget(const Role& waiter);
void exe(Role& waiter, DiningTableSeat& seat);
void onCompleteMove(Role& waiter);
bool isTargetValid(const Ref<DiningTableSeat>& seat);
void clearTarget(Role& waiter);
/// Where a waiter stands to serve a seat, and which way it then faces.
Ref<Vertex> getVert(const DiningTableSeat& seat);
int getOrien(const DiningTableSeat& seat);
} // namespace ServeCall

/// Fetching a dish from a serving counter.
namespace TakeFood {
/// The first dish on a counter that no waiter is on the way to, and its slot.
Ref<Article> findTarget(int& idx);
void exe(Role& waiter, const Ref<Article>& counter, int idx);
void onCompleteMove(Role& waiter);
bool isTargetValid(const Role& waiter);
void clearTarget(Role& waiter);
Ref<Vertex> getVert(const Article& counter, int idx);
int getOrien(const Article& counter);
} // namespace TakeFood

/// Delivering the dish in hand.
namespace BringFood {
/// Waits for this dish, and no waiter is bringing it one.
bool testTarget(const Ref<Role>& diner, const std::string& foodId);
/// The first seat whose customer passes `testTarget`.
Ref<DiningTableSeat> findTarget(const std::string& foodId);
/// Takes the dish to whoever waits for it. With nobody, the dish is cleared away and the waiter decides again.
void exe(Role& waiter);
void onCompleteMove(Role& waiter);
bool isTargetValid(const Role& waiter);
void clearTarget(Role& waiter);
} // namespace BringFood

/// Collecting a payment.
namespace PayCall {
/// The first customer who wants to pay and whom no waiter is on the way to.
Ref<DiningTableSeat> findTarget(const Role& waiter);
void exe(Role& waiter, DiningTableSeat& seat);
void onCompleteMove(Role& waiter);
bool isTargetValid(const Role& waiter);
void clearTarget(Role& waiter);
} // namespace PayCall

} // namespace GameSim
