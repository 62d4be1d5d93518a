// The chef: strolls the kitchen and stands at any cooking device that works without a chef, which makes it cook
// faster by the chef's grade.
#pragma once

#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim::Ai_Chef {

/// `speedUp` is at, or on the way to, a device.
enum class State { Init, NotBusy, Rest, speedUp };

void update(Role& chef);
/// Strolls; work is found by the next tick.
void decide(Role& chef);
/// Claims the first device that works without a chef and walks to it.
bool decideWork(Role& chef);
/// The claimed device still cooks.
bool isTargetValid(const Role& chef);
void onCompleteMove(Role& chef);
/// The cell a chef stands on to work a device: the one before it, on the side it faces. None when the device is
/// not placed on the map or no cell lies there.
Ref<Vertex> standCell(const Article& device);
/// The player's order, taken only while strolling.
bool moveTo(Role& role, Vec2 pos);

} // namespace GameSim::Ai_Chef
