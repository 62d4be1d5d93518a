/*
 * Turns a region of cells into the data for a frame around it. `BorderFindCell` picks the cells
 * with a side facing out of the region and notes the neighbour across each such side. `CornerFind`
 * and `BorderSeq` both work from that list: the first finds outer and inner corners, the second
 * chains the open sides in walking order and gives each a direction. `LineReach` turns a vector
 * into a scale and an angle.
 */
#include "GameMt/view/board/BorderFind.h"

#include <algorithm>
#include <cmath>

#include "GameMt/rules/board/Map.h"

namespace GameMt {

namespace {

bool inRegion(const Cell* cell, const std::vector<Cell*>& region) {
    return std::ranges::find(region, cell) != region.end();
}

const BorderFindCell::Item* itemAt(const std::vector<BorderFindCell::Item>& data, Coord coord) {
    const auto found =
        std::ranges::find_if(data, [&](const BorderFindCell::Item& item) { return item.cell->coord == coord; });
    return found == data.end() ? nullptr : &*found;
}

/// The midpoint of each side on the doubled grid, from the cell's doubled coordinate.
constexpr std::array<Coord, 4> SideOffsets{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
/// Where the outline may go on from a side: straight on two steps, or round a corner one diagonal step.
constexpr std::array<Coord, 8> NextSides{{{0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}}};

bool horizontal(int side) { return side == SideUp || side == SideDown; }

constexpr double DegreesPerRadian = 57.29577951308232;

} // namespace

// `side` indexes both `neighbours` and `borders`, so `CoordExpand::exe4` has to yield its
// coordinates in the order of the side constants. A cell enclosed by the region yields nothing.
std::optional<BorderFindCell::Item> BorderFindCell::test(Cell& cell, const std::vector<Cell*>& region) {
    Item item{.cell = &cell};
    bool edge = false;
    const std::array<Coord, 4> neighbours = CoordExpand::exe4(cell.coord);
    for (size_t side = 0; side < neighbours.size(); ++side) {
        Cell* neighbour = MapHelper::getCell(neighbours[side]);
        if (neighbour && inRegion(neighbour, region)) continue;
        // Off the grid there is no neighbour to frame against, but the cell still lies on the edge.
        edge = true;
        item.borders[side] = neighbour;
    }
    return edge ? std::optional(item) : std::nullopt;
}

// The items keep the region's order, which also decides where `BorderSeq` starts its walk. An
// empty region gives none, not an empty list.
std::optional<std::vector<BorderFindCell::Item>> BorderFindCell::exe(const std::vector<Cell*>& region) {
    std::vector<Item> items;
    for (Cell* cell : region)
        if (std::optional<Item> item = test(*cell, region)) items.push_back(*item);
    return items.empty() ? std::nullopt : std::optional(std::move(items));
}

CornerFind::Ret CornerFind::exe(const std::vector<BorderFindCell::Item>& data) { return {find1(data), find2(data)}; }

// Two adjoining open sides make an outer corner, so a lone cell open on all four sides gets four.
std::vector<CornerFind::Corner> CornerFind::find1(const std::vector<BorderFindCell::Item>& data) {
    std::vector<Corner> corners;
    for (const BorderFindCell::Item& item : data) {
        if (item.open(SideLeft) && item.open(SideUp)) corners.push_back({item.cell, CornerTopLeft});
        if (item.open(SideUp) && item.open(SideRight)) corners.push_back({item.cell, CornerTopRight});
        if (item.open(SideRight) && item.open(SideDown)) corners.push_back({item.cell, CornerBottomRight});
        if (item.open(SideDown) && item.open(SideLeft)) corners.push_back({item.cell, CornerBottomLeft});
    }
    return corners;
}

// An inner corner lies where two diagonal cells border the same outside cell. Cells (1, 0) and (0,
// 1) both border (1, 1): the first is open upward, the second to the right, and they meet at the
// first one's top left. Starting only from up and down sides finds each notch once, because just
// one of its two cells lies above or below the outside cell.
std::vector<CornerFind::Corner2> CornerFind::find2(const std::vector<BorderFindCell::Item>& data) {
    std::vector<Corner2> corners;
    for (const BorderFindCell::Item& item : data) {
        const auto [x, y] = item.cell->coord;
        if (item.open(SideUp)) {
            if (const auto* other = itemAt(data, {x - 1, y + 1}); other && other->open(SideRight))
                corners.push_back({3, {item.cell, CornerTopLeft}, {other->cell, CornerBottomRight}});
            if (const auto* other = itemAt(data, {x + 1, y + 1}); other && other->open(SideLeft))
                corners.push_back({2, {item.cell, CornerTopRight}, {other->cell, CornerBottomLeft}});
        }
        if (item.open(SideDown)) {
            if (const auto* other = itemAt(data, {x - 1, y - 1}); other && other->open(SideRight))
                corners.push_back({0, {item.cell, CornerBottomLeft}, {other->cell, CornerTopRight}});
            if (const auto* other = itemAt(data, {x + 1, y - 1}); other && other->open(SideLeft))
                corners.push_back({1, {item.cell, CornerBottomRight}, {other->cell, CornerTopLeft}});
        }
    }
    return corners;
}

// Doubling the grid gives the midpoint of a side whole coordinates: cell (2, 3) becomes (4, 6),
// its upper side (4, 7) and its right side (5, 6).
std::vector<BorderSeq::Item> BorderSeq::exe(const std::vector<BorderFindCell::Item>& data) {
    std::vector<Item> items;
    for (const BorderFindCell::Item& edge : data)
        for (int side = 0; side < 4; ++side)
            if (edge.open(side))
                items.push_back({edge.cell->coord * 2 + SideOffsets[static_cast<size_t>(side)], edge.cell, side});
    std::vector<Item> seq = linkSeq(std::move(items));
    dir(seq);
    return seq;
}

// Walks from the first side to the first match in `NextSides` order, removing each side it takes,
// so the loop must end. Sides still left when nothing is within reach are not returned. A lone
// cell at (0, 0) gives (0, 1), (1, 0), (0, -1), (-1, 0).
std::vector<BorderSeq::Item> BorderSeq::linkSeq(std::vector<Item> items) {
    std::vector<Item> seq;
    if (items.empty()) return seq;
    seq.push_back(items.front());
    items.erase(items.begin());
    for (;;) {
        const Coord from = seq.back().coord;
        auto next = items.end();
        for (const Coord step : NextSides) {
            next = std::ranges::find_if(items, [&](const Item& item) { return item.coord == from + step; });
            if (next != items.end()) break;
        }
        if (next == items.end()) return seq;
        seq.push_back(*next);
        items.erase(next);
    }
}

// The first direction follows from the side's orientation alone. Later sides inherit it while the
// orientation holds and otherwise compare coordinates with the side before: a lone cell's up,
// right, down and left sides get right, down, left and up.
void BorderSeq::dir(std::vector<Item>& seq) {
    if (seq.empty()) return;
    seq.front().dir = horizontal(seq.front().cellDir) ? DirRight : DirUp;
    for (size_t i = 1; i < seq.size(); ++i) {
        const Item& before = seq[i - 1];
        Item& item = seq[i];
        item.dir = before.dir;
        if (horizontal(before.cellDir) && !horizontal(item.cellDir))
            item.dir = item.coord.y > before.coord.y ? DirUp : DirDown;
        else if (!horizontal(before.cellDir) && horizontal(item.cellDir))
            item.dir = item.coord.x <= before.coord.x ? DirLeft : DirRight;
    }
}

// `len` is the length at scale 1 and must not be zero: a vector of length 156 with a `len` of 78
// gives 2.
float LineReach::getScale(Engine::Vec2 v, float len) { return glm::length(v) / len; }

// Degrees from the positive x axis, from -180 to 180: (0, 1) gives 90 and (0, -1) gives -90.
float LineReach::getAngle(Engine::Vec2 v) { return static_cast<float>(std::atan2(v.y, v.x) * DegreesPerRadian); }

} // namespace GameMt
