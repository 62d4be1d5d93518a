// Random free cells of an area, and the points where people enter and leave the world.
#pragma once

#include <utility>
#include <vector>

#include "GameSim/world/map/Vertex.h"

namespace GameSim {

/// Groups of points where people come and go; the first two lie at opposite ends of the street, paired by index.
using BornGroups = std::vector<std::vector<Vec3>>;

namespace PointHelper {

/// A free cell of `list`; after a run of blocked draws its first cell, blocked or not. None when it is empty.
Vertex* RndEmpty(const std::vector<Vertex*>& list);
Vertex* hallRndEmpty();
Vertex* kitchenRndEmpty();
Vertex* salesRndEmpty();
Vertex* streetRndEmpty();
/// In the hall or the kitchen, with even odds.
Vertex* shopRndEmpty();

/// A point of a random group; the origin when there are none.
Vec3 bornRnd(const BornGroups& groups);
/// Two points at opposite ends of the street, for a passer-by who crosses it. Both are the origin unless the first
/// two groups hold points.
std::pair<Vec3, Vec3> bornRndPair(const BornGroups& groups);

} // namespace PointHelper

} // namespace GameSim
