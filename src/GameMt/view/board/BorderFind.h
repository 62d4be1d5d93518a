// The frame of a region of cells, worked out on the grid: which sides of its edge cells are open, where its outer and
// inner corners stand, and the open sides linked into one outline with a direction of travel.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/core/Math.h"
#include "GameMt/rules/Coord.h"

namespace GameMt {

struct Cell;

/// Sides in the order of the four-neighbour expansion.
enum Side { SideUp, SideRight, SideDown, SideLeft };
/// Corners of a cell.
enum CornerIndex { CornerTopLeft, CornerTopRight, CornerBottomRight, CornerBottomLeft };

namespace BorderFindCell {
struct Item {
    Cell* cell = nullptr;
    /// By side: the neighbour outside the region, or null where the neighbour is inside it or off the grid.
    std::array<Cell*, 4> borders{};

    bool open(int side) const { return borders[static_cast<size_t>(side)] != nullptr; }
};

/// The region's edge cells in region order; none when it has no edge cell.
std::optional<std::vector<Item>> exe(const std::vector<Cell*>& region);
std::optional<Item> test(Cell& cell, const std::vector<Cell*>& region);
} // namespace BorderFindCell

namespace CornerFind {
struct Corner {
    Cell* cell = nullptr;
    int idx = 0;
    bool operator==(const Corner&) const = default;
};
/// An inner corner: its shape, the cell and corner where its piece stands, and the diagonal partner's touching corner.
struct Corner2 {
    int type = 0;
    Corner item1, item2;
    bool operator==(const Corner2&) const = default;
};
struct Ret {
    std::vector<Corner> corners1;
    std::vector<Corner2> corners2;
};

Ret exe(const std::vector<BorderFindCell::Item>& data);
/// Outer corners: where two adjacent sides of one cell are open.
std::vector<Corner> find1(const std::vector<BorderFindCell::Item>& data);
/// Inner corners: where two edge cells touch diagonally around an outside cell.
std::vector<Corner2> find2(const std::vector<BorderFindCell::Item>& data);
} // namespace CornerFind

namespace BorderSeq {
/// Directions of travel along the outline.
enum Dir { DirUp, DirRight, DirDown, DirLeft };

struct Item {
    /// The side's midpoint on the doubled grid.
    Coord coord;
    Cell* cell = nullptr;
    int cellDir = 0;
    int dir = 0;
};

std::vector<Item> exe(const std::vector<BorderFindCell::Item>& data);
/// From the first open side, each next one that continues the outline; sides of a second outline are dropped.
std::vector<Item> linkSeq(std::vector<Item> items);
void dir(std::vector<Item>& seq);
} // namespace BorderSeq

namespace LineReach {
/// How many times `len` the vector is long.
float getScale(Engine::Vec2 v, float len);
/// Degrees from the x axis, anticlockwise.
float getAngle(Engine::Vec2 v);
} // namespace LineReach

} // namespace GameMt
