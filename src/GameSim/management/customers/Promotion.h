// The promoter: a visitor who, for a watched video, brings a burst of customers.
#pragma once

#include "Engine/core/Ref.h"

namespace GameSim {

struct Role;

namespace Promotion {
/// How many customers the burst brings, from and to.
constexpr int LeastCustomers = 10, MostCustomers = 15;
constexpr float CustomersApartSeconds = 0.5f;

/// Run once the player has answered the offer, either way.
inline Engine::Action onComplete;

/// The promoter walks in from the road to the hall and waits to be tapped.
void exe();
/// The offer: watch a video for a burst of customers, or refuse.
void onClick(Role& role);
} // namespace Promotion

} // namespace GameSim
