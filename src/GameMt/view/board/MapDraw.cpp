/*
 * Turns the laid-out grid into frames and tiles. A fill gathers the cells of each enclosed region;
 * the region's edge cells and corners then decide where border lines, corner pieces and shadows
 * go, and its cells receive two tile layers. Positions come from each cell's `localPos`, which
 * must be set beforehand. The upper tile becomes the cell's root, and `tilePos` reads it for the
 * pieces and belts that are placed afterwards.
 */
#include "GameMt/view/board/MapDraw.h"

#include <algorithm>
#include <set>
#include <string>

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Prefab.h"

namespace GameMt {

namespace {

// The one half serves both axes here, so the frame treats a tile as square.
constexpr float Half = MapInfo::tileWidthHalf;

/// How a line is shortened beside corner pieces: at both ends, or at one end and moved away from it.
constexpr float BothEndsScale = 0.77f;
constexpr float OneEndScaleH = 0.9f;
constexpr float OneEndScaleV = 0.87f;
constexpr float OneEndShift = 5;

/// A copy of the shared piece at `path` under "bg" at `pos`; none while the art has no such piece.
Engine::NodeRef place(const std::string& path, Engine::Vec3 pos) {
    Engine::NodeRef copy = Prefab::ins().copy(path, MapNode::ins().bg);
    if (copy) copy->setPosition(pos);
    return copy;
}

/// Shadows lie beneath everything on "bg".
Engine::NodeRef placeShadow(const std::string& path, Engine::Vec3 pos) {
    Engine::NodeRef shadow = place(path, pos);
    if (shadow) shadow->moveToBack();
    return shadow;
}

struct LineSide {
    int side;
    Engine::Vec3 offset;
    /// Turned about z from the template's own turn, or kept as it is.
    std::optional<float> rotation;
    // Left then right for a horizontal side, top then bottom for a vertical one. This is the order
    // in which setBorderH and setBorderV take `b` and `b2`; swapped corners would shorten the line
    // at the wrong end.
    int startCorner, endCorner;
    float shadowRotation;
    bool horizontal;
};

constexpr float LineTurnV = 90;

// Opposite border lines share one turn, but each shadow has its own: the right and left lines both
// stand at 90 degrees, their shadows at 90 and -90.
const LineSide LineSides[] = {
    {SideUp, {0, Half, 0}, std::nullopt, CornerTopLeft, CornerTopRight, 180, true},
    {SideDown, {0, -Half, 0}, std::nullopt, CornerBottomLeft, CornerBottomRight, 0, true},
    {SideRight, {Half, 0, 0}, LineTurnV, CornerTopRight, CornerBottomRight, 90, false},
    {SideLeft, {-Half, 0, 0}, LineTurnV, CornerTopLeft, CornerBottomLeft, -90, false},
};

void shorten(const Engine::NodeRef& node, bool horizontal, bool b, bool b2) {
    if (!node) return;
    if (horizontal) return MapDrawBorder::setBorderH(node, b, b2);
    MapDrawBorder::setBorderV(node, b, b2);
}

} // namespace

void MapDraw::exe() {
    std::vector<Region> regions;
    std::set<const Cell*> found;
    // The first cell met of a region brings in the whole region, and `found` keeps its other cells
    // from starting it again. A blocker, or an area that reaches the grid's edge, gives no region
    // and so gets neither frame nor tiles.
    MapTraversal::allCells([&](Cell& cell) {
        if (found.contains(&cell)) return;
        std::optional<Region> region = MapSearch::exe(Map::ins(), cell.coord, true);
        if (!region) return;
        // The cells must be recorded before the region is moved into the list, which leaves it
        // without usable contents.
        found.insert(region->begin(), region->end());
        regions.push_back(std::move(*region));
    });
    MapDrawBorder::exe(regions);
    // The tiles have to be down before the pieces and belts, because those are placed by
    // `tilePos`, which reads the root set here.
    MapDrawBg::exe2(regions);
    MapDrawEmitter::exe();
    MapDrawEntity::entity();
    MapDrawPortal::exe();
    MapDrawConveyor::exe();
}

Engine::Vec3 MapDraw::tilePos(const Cell& cell) {
    return cell.presentation.root ? cell.presentation.root->position() : cell.presentation.localPos;
}

// A depth-first fill with its own stack. A coordinate is marked as visited when it is pushed, so
// none is pushed twice and no cell appears twice in the result. Any kind whose name begins with
// "Block" stops the fill and is left out; starting on one gives an empty result, returned as none.
std::optional<Region> MapSearch::exe(Map& map, Coord start, bool isBeset) {
    Region result;
    std::vector<Coord> stack{start};
    std::set<std::pair<int, int>> visited{{start.x, start.y}};
    while (!stack.empty()) {
        const Coord coord = stack.back();
        stack.pop_back();
        Cell* cell = MapHelper::getCell(map, coord);
        // Only the start can be missing here, since neighbours are looked up before they are
        // pushed.
        if (!cell) continue;
        if (cell->entity && cell->entity->kindId.starts_with("Block")) continue;
        result.push_back(cell);
        for (const Coord next : CoordExpand::exe4(coord)) {
            if (!MapHelper::getCell(map, next)) {
                // One missing neighbour is enough to give up the whole area, including the cells
                // gathered so far.
                if (isBeset) return std::nullopt;
                continue;
            }
            if (visited.insert({next.x, next.y}).second) stack.push_back(next);
        }
    }
    return result.empty() ? std::nullopt : std::optional(std::move(result));
}

void MapDrawBorder::exe(const std::vector<Region>& regions) {
    for (const Region& region : regions) exe2(region);
}

void MapDrawBorder::exe2(const Region& region) {
    const std::optional<std::vector<BorderFindCell::Item>> items = BorderFindCell::exe(region);
    if (!items) return;
    // The corners are worked out before any line is drawn, because line() asks them which ends to
    // shorten.
    const CornerFind::Ret cornerInfo = CornerFind::exe(*items);
    line(*items, cornerInfo);
    corner(cornerInfo);
}

void MapDrawBorder::line(const std::vector<BorderFindCell::Item>& items, const CornerFind::Ret& cornerInfo) {
    for (const BorderFindCell::Item& item : items) {
        for (const LineSide& side : LineSides) {
            if (!item.open(side.side)) continue;
            const Engine::Vec3 pos = item.cell->presentation.localPos + side.offset;
            // A region of a single cell has four open sides and four outer corners, so each of its
            // lines and shadows finds a corner at both ends and is scaled to 0.77.
            const bool b = test(item.cell, side.startCorner, cornerInfo);
            const bool b2 = test(item.cell, side.endCorner, cornerInfo);
            if (const Engine::NodeRef border = place("Map/3/Border1", pos)) {
                border->setScale(1.0f);
                if (side.rotation) border->setAngle(*side.rotation);
                shorten(border, side.horizontal, b, b2);
            }
            if (const Engine::NodeRef shadow = placeShadow("Map/3/Border1_Shadow", pos)) {
                shadow->setAngle(side.shadowRotation);
                shorten(shadow, side.horizontal, b, b2);
            }
        }
    }
}

void MapDrawBorder::corner(const CornerFind::Ret& cornerInfo) {
    for (const CornerFind::Corner& outer : cornerInfo.corners1) {
        const Engine::Vec3 pos = outer.cell->presentation.localPos + getOffset(outer.idx);
        place("Map/3/Corner_0_" + std::to_string(outer.idx), pos);
        placeShadow("Map/3/Corner_0_Shadow_" + std::to_string(outer.idx), pos);
    }
    for (const CornerFind::Corner2& inner : cornerInfo.corners2) {
        // The piece is placed from `item1` alone; `item2` names the same point as seen from the
        // diagonal cell, and drawing from both would double it.
        const Engine::Vec3 pos = inner.item1.cell->presentation.localPos + getOffset(inner.item1.idx);
        place("Map/3/Corner_1_" + std::to_string(inner.type), pos);
        placeShadow("Map/3/Corner_1_Shadow_" + std::to_string(inner.type), pos);
    }
}

// Looks through the outer corners only, so a line that ends at an inner corner keeps its length
// there.
bool MapDrawBorder::test(const Cell* cell, int idx, const CornerFind::Ret& cornerInfo) {
    return std::ranges::any_of(cornerInfo.corners1,
                               [&](const CornerFind::Corner& outer) { return outer.cell == cell && outer.idx == idx; });
}

// With one corner the line shrinks to 0.9 and moves 5 units away from it: a line at x 100 goes to
// 105 for a left corner and to 95 for a right one. Without a corner it stays as placed.
void MapDrawBorder::setBorderH(const Engine::NodeRef& node, bool b, bool b2) {
    if (b && b2) return node->setScale({BothEndsScale, 1, 1});
    if (b) {
        node->setScale({OneEndScaleH, 1, 1});
        return node->setX(node->position().x + OneEndShift);
    }
    if (b2) {
        node->setScale({OneEndScaleH, 1, 1});
        node->setX(node->position().x - OneEndShift);
    }
}

// The scale is still on x, since a vertical line is a horizontal piece turned by 90 degrees and
// its length runs along its own x. The shift is on the parent's y, which grows upwards, so a top
// corner moves the line down.
void MapDrawBorder::setBorderV(const Engine::NodeRef& node, bool b, bool b2) {
    if (b && b2) return node->setScale({BothEndsScale, 1, 1});
    if (b) {
        node->setScale({OneEndScaleV, 1, 1});
        return node->setY(node->position().y - OneEndShift);
    }
    if (b2) {
        node->setScale({OneEndScaleV, 1, 1});
        node->setY(node->position().y + OneEndShift);
    }
}

Engine::Vec3 MapDrawBorder::getOffset(int idx) {
    switch (idx) {
    case CornerTopLeft: return {-Half, Half, 0};
    case CornerTopRight: return {Half, Half, 0};
    case CornerBottomRight: return {Half, -Half, 0};
    case CornerBottomLeft: return {-Half, -Half, 0};
    default: return Engine::Vec3(0);
    }
}

void MapDrawBg::exe(const std::vector<Region>& regions) { exe2(regions); }

void MapDrawBg::exe2(const std::vector<Region>& regions) {
    for (const Region& region : regions) {
        for (Cell* cell : region) {
            place("Map/3/Tile1", cell->presentation.localPos);
            // Only the upper layer is kept as the cell's root. If the art lacks it, the root is
            // null and `tilePos` falls back to `localPos`.
            cell->presentation.root = place("Map/3/Tile2", cell->presentation.localPos);
        }
    }
}

// The tile goes by whether column plus row is even: cell (0, 0) gets "Map/Tile1", its neighbours
// (1, 0) and (0, 1) get "Map/Tile2".
void MapDrawBg::exe1(const std::vector<Region>& regions) {
    for (const Region& region : regions)
        for (Cell* cell : region)
            cell->presentation.root = place((cell->coord.x + cell->coord.y) % 2 == 0 ? "Map/Tile1" : "Map/Tile2",
                                            cell->presentation.localPos);
}

} // namespace GameMt
