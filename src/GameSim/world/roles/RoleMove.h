// Walking along the walkable graph, the eight directions, and the trail a walk ordered by a tap leaves.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "GameSim/world/map/Astar.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Starting a walk, arriving and stopping all kill every tween of the role's root, so the newest command wins, and a
/// timer that must outlive a walk is started in its completion.
namespace RoleMove {
/// The one search object of the game.
Astar& astar();
/// The way of the last walk that was asked for, from the role to its goal.
std::vector<Vec3>& path();

/// Walks to `tar`, stopping `numOfTiles` cells short. With no way there the role stays, and completes all the same;
/// with nothing left to walk it completes at once.
void exe(Role& role, const Ref<Vertex>& tar, Action onComplete = {}, int numOfTiles = 0);
/// To the cell under `tarPos`. With no cell there it does nothing, never completes, and returns false.
bool exe(Role& role, Vec2 tarPos, Action onComplete = {});
/// Cancels whatever the role was doing, turning included, and stands it idle.
void stop(Role& role);
/// Fills `path()`; empty for a goal of none.
std::vector<Vec3>& getPath(const Role& role, const Ref<Vertex>& end);
/// Plays a path from where the role stands; the first point is taken for the role's own.
Sequence animMove(Role& role, std::vector<Vec3> path);
int calcDir(Vec2 v);
} // namespace RoleMove

namespace RoleMoveAnimSpeedSet {
/// Matches the pace of the legs to the role's speed.
void exe(Role& role);
} // namespace RoleMoveAnimSpeedSet

namespace MoveAnimSpeedCalc {
/// The line through two (speed, clip speed) points, extended beyond them, at `speedTarget`.
float getAnimaScale(float speed1, float speedAnim1, float speed2, float speedAnim2, float speedTarget);
} // namespace MoveAnimSpeedCalc

namespace RoleMovePathPresentation {
/// Lays a fading trail of marks along a path.
void exe(std::span<const Vec3> path);
/// Pops one mark in, fades it out and removes it.
void show(const NodeRef& go);
} // namespace RoleMovePathPresentation

/// Where a role may stand to face a spot, such as a building site.
namespace RoleLookStandVertex {
/// The free cell nearest the role on a ring around `pos`, or none.
Ref<Vertex> find1(const Role& role, Vec2 pos);
/// The walkable cells of the ring around `vCenter` that no article covers, corners twice.
std::vector<Ref<Vertex>> getRectBorderFree(const Vertex& vCenter);
/// The first of the nearest, or none.
Ref<Vertex> getNearest(const std::vector<Ref<Vertex>>& list, Vec3 pos);
} // namespace RoleLookStandVertex

} // namespace GameSim
