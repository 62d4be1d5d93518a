// Draws what is nearer over what is farther, by giving people and furniture their z.
#pragma once

#include "Engine/Engine.h"

namespace GameSim {

using namespace Engine;

struct Article;
struct Role;

namespace OcclusionCtrl {
/// Sorts ten times a second until the scene ends.
void start();
void exe();

/// Its place is noted now: an article that moves must be removed and added again.
void add(const Article& article);
void add(const Role& role);
void remove(const Article& article);
void remove(const Role& role);
void remove(const NodeRef& trans);
void clear();
} // namespace OcclusionCtrl

} // namespace GameSim
