// Other ways of finding a region's outline, and numbered markers that show what the finders found: aids for working
// on the board's frame, which the level itself does not draw with.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "GameMt/rules/Coord.h"
#include "GameMt/view/board/BorderFind.h"

namespace GameMt {

struct Cell;

/// A corner of the outline.
struct BorderVertex {
    Engine::Vec3 pos{0.0f};
    /// On the grid of cell corners, a cell's lower-left corner sharing its coordinate.
    Coord coord;
    /// Convex, rather than concave.
    bool isOut = true;
    bool operator==(const BorderVertex&) const = default;
};

namespace BorderCellFind {
/// The cells with a four-neighbour outside the region; off the grid counts as outside.
std::vector<Cell*> exe(const std::vector<Cell*>& region);
bool isBorderCell(const Cell& cell, const std::vector<Cell*>& region);
} // namespace BorderCellFind

namespace BorderFind {
/// Every finder over the region, for a look in the debugger.
void exe(const std::vector<Cell*>& region);
std::vector<Cell*> findBorderCells(const std::vector<Cell*>& region);
bool isBorderCell(const Cell& cell, const std::vector<Cell*>& region);
/// The eight neighbours clockwise from up, each the member of `cells` there or null.
std::vector<Cell*> expand(const Cell& cell, const std::vector<Cell*>& cells);
std::vector<BorderVertex> findVertex(const std::vector<Cell*>& borderCells);
/// A gift-wrapping walk round the vertices.
std::vector<BorderVertex> convexHull(const std::vector<BorderVertex>& vertexes);
/// The vertex of smallest angle seen from `from`, which closes the walk.
std::optional<BorderVertex> findVex(const BorderVertex& from, const std::vector<BorderVertex>& vertexes);
/// The vertex of largest angle seen from `from`.
std::optional<BorderVertex> findVex2(const BorderVertex& from, const std::vector<BorderVertex>& vertexes);
/// "x1,y1->x2,y2".
std::string getKey(const Cell& cell1, const Cell& cell2);
} // namespace BorderFind

namespace BorderFind2 {
std::vector<BorderVertex> exe(const std::vector<Cell*>& region);
/// The distinct corners of the cells.
std::vector<BorderVertex> vertex(const std::vector<Cell*>& cells);
/// From the highest corner on through neighbouring corners, up, right, down, left, until none is left.
std::vector<BorderVertex> fn2(std::vector<BorderVertex> vertexes);
/// A numbered marker on the board's effect layer at each vertex.
void draw(const std::vector<BorderVertex>& vertexes);
} // namespace BorderFind2

namespace CornerFindDraw {
/// A numbered marker at each outer and then each inner corner.
void exe(const CornerFind::Ret& ret);
} // namespace CornerFindDraw

} // namespace GameMt
