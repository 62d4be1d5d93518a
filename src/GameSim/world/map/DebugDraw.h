// For developers: the walkable map recoloured to show which cells are blocked and the last path found. The path
// search and the code that blocks cells call it on every change; until the path-finding editor switches it on it
// returns at once, so the shipped game pays nothing for it.
#pragma once

#include <vector>

#include "GameSim/world/map/Vertex.h"

#include "Engine/core/Math.h"
#include "Engine/render/TileMap.h"

namespace GameSim::DebugDraw {

inline const Engine::Color ObstacleColor{0, 0, 0, 0.5f};
inline const Engine::Color FreeColor{1, 1, 1, 1};
inline const Engine::Color PathColor{0, 1, 0, 1};
inline const Engine::Color MarkedColor{1, 1, 0, 1};

/// The restaurant's walkable map; it dies with its scene.
inline Engine::Ref<Engine::TileMap> tilemap;
/// Only the path-finding editor switches it on.
inline bool enabled = false;
/// The cells coloured as path since the last `clearPath`.
inline std::vector<Vec2i> path;

/// Every cell of the walkable graph in its obstacle or free colour.
void drawObstacle();
/// The cells from `end` back along the parent links of the last search.
void drawPath(const Vertex& end);
/// The cells of `path` back in their obstacle or free colour.
void clearPath();
/// Whatever `enabled` says, once there is a map to colour.
void draw(const std::vector<Vertex*>& vertices);
void draw(Vec2i cell, Engine::Color color);
/// For the scene's release: drawing stays off until the editor switches it on in the next visit.
void release();

} // namespace GameSim::DebugDraw
