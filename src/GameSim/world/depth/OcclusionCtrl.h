// Draws what is nearer over what is farther, by giving people and furniture their z: 0 for the nearest, then 500,
// 1000 and so on.
#pragma once

#include <memory>
#include <vector>

#include "GameSim/world/depth/TopologicalSort.h"

namespace GameSim::OcclusionCtrl {

/// Between two sorts a person moves at most this far in depth, so their z never collide.
inline constexpr float DepthStep = 500;
inline constexpr float SortPeriodSeconds = 0.1f;

/// Sorts ten times a second, until every tween is killed with the scene.
void start();
void exe();
void update();
void sortRender(const std::vector<TopologicalSort::Vertex*>& list);

/// Its rectangle is taken from its place and its `ComOccupiedTile` now: an article that moves is removed and added
/// again. Nothing happens when the root is registered already.
void addArticle(const Engine::NodeRef& trans, DepthRule method);
/// Its rectangle follows it.
void addRole(const Engine::NodeRef& trans);
void remove(const Engine::NodeRef& trans);
void clear();

/// Every registered entry, in order of registration; `vertices2` holds the people among them.
std::vector<std::unique_ptr<TopologicalSort::Vertex>>& vertices();
std::vector<TopologicalSort::Vertex*>& vertices2();
/// The last order.
std::vector<TopologicalSort::Vertex*>& ret();

} // namespace GameSim::OcclusionCtrl
