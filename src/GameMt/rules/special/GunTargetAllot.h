// The flyers' choice of targets: pieces that the open goals still ask for first, then any other piece that can be
// hurt, each drawn by as many flyers as it has hit points.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace GameMt {

struct Entity;

namespace GunTargetAllot {
/// The candidates of each open goal, in the goals' order.
extern tsl::ordered_map<std::string, std::vector<Entity*>> targetsPass;
/// The candidates that are not special pieces.
extern std::vector<Entity*> targets;
/// How many more flyers may pick each candidate.
extern std::unordered_map<const Entity*, int> refCount;

/// Builds the tables from the board and the open goals; a step's start.
void init();
/// A goal's candidate, else any other; null when none is left.
Entity* exe();
Entity* getTarget_Pass();
Entity* getTarget();
/// The first live candidate of the list that may still be picked; it is counted.
Entity* select(const std::vector<Entity*>& list);
/// A step's end.
void reset();
} // namespace GunTargetAllot

} // namespace GameMt
