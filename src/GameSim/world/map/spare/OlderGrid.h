// The first walkable map: a rectangle of cells read from a text file, and its developer drawing. The scene's tile map
// has replaced it; the path-finding editor still lays this grid out.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GameSim/world/map/Vertex.h"

#include "Engine/scene/Node.h"

namespace GameSim {

namespace TileMap {
inline int width = 0;
inline int height = 0;
/// Rows of cells, lowest y first. Until `GraphGen::exe` hands them to the graph, `store` owns them.
inline std::vector<std::vector<Vertex*>> data;
inline std::vector<std::unique_ptr<Vertex>> store;
} // namespace TileMap

namespace TileMapGen {
/// Cells from (w0, h0) up to but not including (width, height).
void exe(int w0, int h0, int width, int height);
} // namespace TileMapGen

namespace TileMapLoader {
/// Reads "Size=x0,y0,x1,y1" and "Obstacle=x,y|x,y…" from "/config/game2/tilemap.txt" under the data folder.
void exe();
Vertex* getVertex(std::string_view str2);
} // namespace TileMapLoader

namespace GraphGen {
/// Hands the grid's cells to the graph and joins each to its eight neighbours inside the rectangle.
void exe();
void processTile(int x, int y);
void expand(int x, int y, std::vector<Edge>& edges);
} // namespace GraphGen

/// Draws the grid's cells as labelled tiles, and paths over them.
namespace PathDraw {
inline Engine::NodeRef root;
inline Engine::NodeRef tilePf;
void init();
void drawTile();
void drawBlock();
void drawPath(const std::vector<Vertex*>& path);
void drawPath(const Vertex& v);
void clearPath();
void clearTiles();
} // namespace PathDraw

} // namespace GameSim
