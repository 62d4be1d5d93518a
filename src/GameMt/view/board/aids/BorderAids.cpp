/*
 * Finds a region's outline in two separate ways and lays numbered markers on what was found. One
 * way keeps the region's edge cells, judges each of their corners by the three neighbours round
 * it, and can wrap a hull round the vertices by angle. The other collects the distinct corners of
 * the cells on an integer corner grid and chains them from neighbour to neighbour. Both hand on
 * `BorderVertex` values, and the markers go under the board's effect node.
 */
#include "GameMt/view/board/aids/BorderAids.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/ui/Text.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/board/MapDraw.h"

namespace GameMt {

namespace {

constexpr const char* Marker = "Map/PointDebug";
constexpr int MaxHullSteps = 9999;

bool inList(const Cell* cell, const std::vector<Cell*>& cells) { return std::ranges::find(cells, cell) != cells.end(); }

// Searches the given list and not the board, so null means "not a member" even where the board has
// a cell.
Cell* memberAt(const std::vector<Cell*>& cells, Coord coord) {
    const auto found = std::ranges::find_if(cells, [&](const Cell* cell) { return cell->coord == coord; });
    return found == cells.end() ? nullptr : *found;
}

// In radians from -pi to pi: 0 points right and positive angles point up, so a vertex straight
// above `from` gives pi/2 and one straight below gives -pi/2.
float angleFrom(const BorderVertex& from, const BorderVertex& to) {
    return std::atan2(to.pos.y - from.pos.y, to.pos.x - from.pos.x);
}

/// The cell's corners on the corner grid, with the offsets from its centre.
struct CornerPlace {
    Coord coord;
    Engine::Vec3 offset;
};
// Cells that touch name their common corner alike, which lets `vertex` drop repeats: the top-right
// corner of cell (2,3) is (3,4), and so is the lower-left corner of cell (3,4).
std::array<CornerPlace, 4> cornersOf(const Cell& cell) {
    const auto [x, y] = cell.coord;
    constexpr float Half = MapInfo::tileWidthHalf;
    return {{{{x, y + 1}, {-Half, Half, 0}},
             {{x + 1, y + 1}, {Half, Half, 0}},
             {{x + 1, y}, {Half, -Half, 0}},
             {{x, y}, {-Half, -Half, 0}}}};
}

void mark(Engine::Vec3 pos, int index) {
    const Engine::NodeRef marker = Prefab::ins().copy(Marker, MapNode::ins().effect);
    if (!marker) return;
    marker->setPosition(pos);
    if (const Engine::Ref<Engine::Text> label = marker->firstBelow<Engine::Text>())
        label->setText(std::to_string(index));
}

} // namespace

// One missing or foreign neighbour is enough. Diagonals do not count, so a cell whose only outside
// neighbour is a diagonal one is no border cell.
bool BorderCellFind::isBorderCell(const Cell& cell, const std::vector<Cell*>& region) {
    return std::ranges::any_of(CoordExpand::exe4(cell.coord), [&](Coord next) {
        const Cell* neighbour = MapHelper::getCell(next);
        return !neighbour || !inList(neighbour, region);
    });
}

std::vector<Cell*> BorderCellFind::exe(const std::vector<Cell*>& region) {
    std::vector<Cell*> edge;
    for (Cell* cell : region)
        if (isBorderCell(*cell, region)) edge.push_back(cell);
    return edge;
}

void BorderFind::exe(const std::vector<Cell*>& region) {
    // `CornerFind` runs only when `BorderFindCell` returns a value; the second finder below runs
    // either way.
    if (const auto items = BorderFindCell::exe(region)) CornerFind::exe(*items);
    findVertex(findBorderCells(region));
}

std::vector<Cell*> BorderFind::findBorderCells(const std::vector<Cell*>& region) { return BorderCellFind::exe(region); }

bool BorderFind::isBorderCell(const Cell& cell, const std::vector<Cell*>& region) {
    return BorderCellFind::isBorderCell(cell, region);
}

// Absent neighbours stay in the list as null, because `findVertex` reads it by fixed position:
// even indices are the sides (0 up, 2 right, 4 down, 6 left) and odd ones the diagonals between
// them.
std::vector<Cell*> BorderFind::expand(const Cell& cell, const std::vector<Cell*>& cells) {
    std::vector<Cell*> around;
    for (const Coord next : CoordExpand::exe8Clockwise(cell.coord)) around.push_back(memberAt(cells, next));
    return around;
}

std::vector<BorderVertex> BorderFind::findVertex(const std::vector<Cell*>& borderCells) {
    // Round each corner, clockwise from top-right: the two sides and the diagonal, as indices into `expand`.
    struct Around {
        size_t side1, diagonal, side2;
        Engine::Vec3 offset;
        Coord coord;
    };
    constexpr float Half = MapInfo::tileWidthHalf;
    // The last row wraps round to index 0, since the top-left corner lies between left (6) and up
    // (0). The order of the rows must match the clockwise order `expand` returns.
    const Around corners[] = {{0, 1, 2, {Half, Half, 0}, {1, 1}},
                              {2, 3, 4, {Half, -Half, 0}, {1, 0}},
                              {4, 5, 6, {-Half, -Half, 0}, {0, 0}},
                              {6, 7, 0, {-Half, Half, 0}, {0, 1}}};
    std::vector<BorderVertex> vertexes;
    std::set<std::string> used;
    for (const Cell* cell : borderCells) {
        const std::vector<Cell*> around = expand(*cell, borderCells);
        for (const Around& corner : corners) {
            const Engine::Vec3 pos = cell->presentation.localPos + corner.offset;
            const Coord coord = cell->coord + corner.coord;
            // With both sides and the diagonal absent the corner sticks out. A lone cell at (2,3)
            // takes this branch four times and gives the convex vertices (3,4), (3,3), (2,3) and
            // (2,4).
            if (!around[corner.side1] && !around[corner.diagonal] && !around[corner.side2]) {
                vertexes.push_back({pos, coord, true});
            } else if (const Cell* diagonal = around[corner.diagonal];
                       diagonal && !used.contains(getKey(*cell, *diagonal))) {
                // The diagonal partner reaches this same corner from its own side, so both
                // directions of the pair are marked. Cells (0,0) and (1,1) meet at corner (1,1):
                // the first one visited adds the vertex, the second finds the key and skips it.
                used.insert(getKey(*cell, *diagonal));
                used.insert(getKey(*diagonal, *cell));
                vertexes.push_back({pos, coord, false});
            }
        }
    }
    return vertexes;
}

// The strict comparison keeps the earlier vertex when two lie at the same angle. Empty when no
// vertex differs from `from`.
std::optional<BorderVertex> BorderFind::findVex(const BorderVertex& from, const std::vector<BorderVertex>& vertexes) {
    std::optional<BorderVertex> best;
    for (const BorderVertex& vertex : vertexes)
        if (vertex != from && (!best || angleFrom(from, vertex) < angleFrom(from, *best))) best = vertex;
    return best;
}

std::optional<BorderVertex> BorderFind::findVex2(const BorderVertex& from, const std::vector<BorderVertex>& vertexes) {
    std::optional<BorderVertex> best;
    for (const BorderVertex& vertex : vertexes)
        if (vertex != from && (!best || angleFrom(from, vertex) > angleFrom(from, *best))) best = vertex;
    return best;
}

std::vector<BorderVertex> BorderFind::convexHull(const std::vector<BorderVertex>& vertexes) {
    if (vertexes.empty()) return {};
    // The lowest vertex, the leftmost of several: seen from there, every vertex at another
    // position lies at an angle from 0 up to, but not including, pi.
    const BorderVertex start = *std::ranges::min_element(vertexes, [](const BorderVertex& a, const BorderVertex& b) {
        return a.pos.y != b.pos.y ? a.pos.y < b.pos.y : a.pos.x < b.pos.x;
    });
    std::vector<BorderVertex> hull{start};
    const std::optional<BorderVertex> closing = findVex(start, vertexes);
    // No other vertex exists, so the hull is the start alone.
    if (!closing) return hull;
    BorderVertex current = start;
    for (int step = 0; step < MaxHullSteps; ++step) {
        const std::optional<BorderVertex> next = findVex2(current, vertexes);
        if (!next) break;
        hull.push_back(*next);
        if (*next == *closing) break;
        current = *next;
    }
    return hull;
}

// The order of the cells matters: swapping them gives another key. The separators keep coordinates
// such as (1,12) and (11,2) apart.
std::string BorderFind::getKey(const Cell& cell1, const Cell& cell2) {
    return std::to_string(cell1.coord.x) + "," + std::to_string(cell1.coord.y) + "->" + std::to_string(cell2.coord.x) +
           "," + std::to_string(cell2.coord.y);
}

std::vector<BorderVertex> BorderFind2::exe(const std::vector<Cell*>& region) { return vertex(region); }

std::vector<BorderVertex> BorderFind2::vertex(const std::vector<Cell*>& cells) {
    std::vector<BorderVertex> vertexes;
    for (const Cell* cell : cells) {
        for (const CornerPlace& corner : cornersOf(*cell)) {
            // Corners are compared by grid coordinate, not by float position. Two cells side by
            // side give six vertices instead of eight, and a shared corner keeps the position
            // worked out from the first cell that had it.
            if (std::ranges::any_of(vertexes, [&](const BorderVertex& v) { return v.coord == corner.coord; })) continue;
            vertexes.push_back({cell->presentation.localPos + corner.offset, corner.coord, true});
        }
    }
    return vertexes;
}

std::vector<BorderVertex> BorderFind2::fn2(std::vector<BorderVertex> vertexes) {
    std::vector<BorderVertex> chain;
    if (vertexes.empty()) return chain;
    // The comparison ranks a smaller x as greater on equal y, so the start is the leftmost corner
    // of the top row.
    auto highest = std::ranges::max_element(vertexes, [](const BorderVertex& a, const BorderVertex& b) {
        return a.coord.y != b.coord.y ? a.coord.y < b.coord.y : a.coord.x > b.coord.x;
    });
    chain.push_back(*highest);
    vertexes.erase(highest);
    for (;;) {
        // Each corner is erased once it is chained, so the walk cannot turn back and must end. The
        // corners of cell (0,0) come out as (0,1), (1,1), (1,0), (0,0). Corners that the walk
        // cannot step to are left out of the chain.
        auto next = vertexes.end();
        for (const Coord step : CoordExpand::exe4(chain.back().coord)) {
            next = std::ranges::find_if(vertexes, [&](const BorderVertex& v) { return v.coord == step; });
            if (next != vertexes.end()) break;
        }
        if (next == vertexes.end()) return chain;
        // Copied before the erase, which invalidates the iterator.
        chain.push_back(*next);
        vertexes.erase(next);
    }
}

void BorderFind2::draw(const std::vector<BorderVertex>& vertexes) {
    for (size_t i = 0; i < vertexes.size(); ++i) mark(vertexes[i].pos, static_cast<int>(i));
}

void CornerFindDraw::exe(const CornerFind::Ret& ret) {
    // One count runs through both lists, so the inner corners are numbered on from the outer ones.
    int index = 0;
    for (const CornerFind::Corner& corner : ret.corners1)
        mark(corner.cell->presentation.localPos + MapDrawBorder::getOffset(corner.idx), index++);
    for (const CornerFind::Corner2& corner : ret.corners2)
        mark(corner.item1.cell->presentation.localPos + MapDrawBorder::getOffset(corner.item1.idx), index++);
}

} // namespace GameMt
