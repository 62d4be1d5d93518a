// Walking. Starting, finishing or stopping a walk kills every tween of the role's root.
#pragma once

#include <span>
#include <vector>

#include "GameSim/world/map/Astar.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace RoleMove {
/// The one search object of the game.
inline Astar astar;
/// The way of the last walk that was started.
inline std::vector<Vec2> path;

/// Walks to `tar`, stopping `numOfTiles` cells short. With no way there the role stays, and completes all the same.
void exe(Role& role, const Ref<Vertex>& tar, Action onComplete = {}, int numOfTiles = 0);
/// With no cell under `tarPos` nothing happens, and it never completes.
void exe(Role& role, Vec2 tarPos, Action onComplete = {});
void stop(Role& role);
/// Fills `path`, from the cell nearest the role to `end`.
std::vector<Vec2>& getPath(const Role& role, const Ref<Vertex>& end);
} // namespace RoleMove

namespace RoleMoveAnimSpeedSet {
/// Matches the pace of the legs to the role's speed.
void exe(const Role& role);
} // namespace RoleMoveAnimSpeedSet

namespace RoleMovePathPresentation {
/// Lays a fading trail along a path.
void exe(std::span<const Vec2> path);
} // namespace RoleMovePathPresentation

namespace RoleLookStandVertex {
/// The free cell nearest the role on a ring around `pos`, or none.
Ref<Vertex> find1(const Role& role, Vec2 pos);
} // namespace RoleLookStandVertex

} // namespace GameSim
