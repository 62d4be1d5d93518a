// Random free cells of an area, and the points where people enter and leave the world.
#pragma once

#include <utility>
#include <vector>

#include "GameSim/world/map/Vertex.h"

namespace GameSim::PointHelper {

/// Falls back on the first cell, blocked or not, when many draws found no free one.
Ref<Vertex> RndEmpty(const std::vector<Ref<Vertex>>& list);
Ref<Vertex> hallRndEmpty();
Ref<Vertex> kitchenRndEmpty();
Ref<Vertex> salesRndEmpty();
Ref<Vertex> streetRndEmpty();
/// In the hall or the kitchen, with even odds.
Ref<Vertex> shopRndEmpty();

Vec3 bornRnd();
/// Two points at opposite ends of the street.
std::pair<Vec3, Vec3> bornRndPair();

} // namespace GameSim::PointHelper
