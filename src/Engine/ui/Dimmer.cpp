/*
 * Paints a dark rectangle with rounded holes and tells whether a point lies in one. `draw` gathers
 * the holes' rectangles, decides which corners are round, cuts the area into a grid and lets
 * `drawCell` settle each cell. The rectangles are read afresh at every call, so a moved node needs
 * no notice. `isOpenAt` tests whole rectangles, so the dark tip outside a rounded corner counts as
 * open too.
 */
#include "Engine/ui/Dimmer.h"

#include <algorithm>

#include "Engine/core/Markup.h"
#include "Engine/render/DrawList.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"

// The area is cut along every edge of every hole and of its rounded corners. Each cell is then wholly dark, wholly
// clear, or part of one corner.
namespace Engine {
namespace {

constexpr int CornerSegments = 12;
/// Holes this near count as touching, in canvas units.
constexpr float Touching = 1;

struct RoundCorner {
    Vec2 center;
    /// Towards the corner of the hole's rectangle: one of (±1, ±1).
    Vec2 outward;
    float radius;

    // The square between the arc's centre and the tip: centre (10, 10), outward (1, 1) and radius
    // 4 give 10 to 14 on both axes.
    Rect square() const { return Rect::around(center + outward * radius * 0.5f, Vec2(radius)); }
};

struct Hole {
    Rect area;
    std::vector<RoundCorner> corners;
};

/// A corner that meets another hole stays square, so that touching holes make one shape.
Hole rounded(const Rect& area, float radius, const std::vector<Rect>& all) {
    Hole hole{area};
    // At most half the shorter side, so that corners never overlap: a hole of 100 by 20 with
    // radius 16 gets 10.
    radius = std::min({radius, area.size().x / 2, area.size().y / 2});
    for (Vec2 outward : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 tip = area.center() + outward * area.size() * 0.5f;
        // Two probes beside the tip, each just past one of its sides; for (1, 1) they are off by
        // (1, -1) and (-1, 1). Both lie outside this hole, so finding itself in `all` does no
        // harm.
        const Vec2 aside = outward * Vec2(Touching, -Touching);
        const auto meets = [&](const Rect& other) {
            return other.contains(tip + aside) || other.contains(tip - aside);
        };
        if (radius > 0 && std::ranges::none_of(all, meets))
            hole.corners.push_back({tip - outward * radius, outward, radius});
    }
    return hole;
}

std::vector<float> cutsAlong(int axis, const Rect& area, const std::vector<Hole>& holes) {
    std::vector<float> cuts{area.min[axis], area.max[axis]};
    for (const Hole& hole : holes) {
        cuts.insert(cuts.end(), {hole.area.min[axis], hole.area.max[axis]});
        for (const RoundCorner& corner : hole.corners) cuts.push_back(corner.center[axis]);
    }
    // Cuts of a hole that reaches past the area land on its border and vanish as duplicates, so no
    // cell lies outside. Sorting comes first because `unique` drops only neighbours.
    for (float& cut : cuts) cut = glm::clamp(cut, area.min[axis], area.max[axis]);
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

/// Darkens what lies beyond the arc, which fades in over one pixel.
void drawCorner(DrawList& list, const RoundCorner& corner, Paint dark) {
    const auto at = [&](int segment, float distance, Paint paint) {
        // The angles cover one quarter, 0 to 90 degrees; multiplying by `outward` mirrors it into
        // the right corner.
        const float angle = glm::radians(90.0f * static_cast<float>(segment) / CornerSegments);
        return Corner{
            {corner.center + corner.outward * Vec2(std::cos(angle), std::sin(angle)) * distance, 0}, {}, paint};
    };
    // Half a pixel to either side of the arc, in canvas units.
    const float feather = 0.5f / Screen::pixelsPerUnit();
    // The tip is about 1.41 radii from the centre, so twice the outer radius covers it; `drawCell`
    // clips the surplus.
    const float inner = corner.radius - feather, outer = corner.radius + feather, beyond = outer * 2;
    for (int i = 0; i < CornerSegments; ++i) {
        list.worldQuad({at(i, inner, {}), at(i, outer, dark), at(i + 1, outer, dark), at(i + 1, inner, {})},
                       Texture::None);
        list.worldQuad({at(i, outer, dark), at(i, beyond, dark), at(i + 1, beyond, dark), at(i + 1, outer, dark)},
                       Texture::None);
    }
}

void drawCell(DrawList& list, const Rect& cell, const std::vector<Hole>& holes, Paint dark) {
    // No edge runs through a cell, so its middle speaks for all of it.
    const Vec2 middle = cell.center();
    const RoundCorner* within = nullptr;
    for (const Hole& hole : holes) {
        if (!hole.area.contains(middle)) continue;
        const auto corner =
            std::ranges::find_if(hole.corners, [&](const RoundCorner& c) { return c.square().contains(middle); });
        // Inside a hole and in none of its round corners: clear, whatever the other holes say.
        if (corner == hole.corners.end()) return;
        // The search goes on, because a later hole may still clear this cell.
        within = &*corner;
    }
    if (within) return list.clippedTo(cell, [&] { drawCorner(list, *within, dark); });
    const auto at = [&](float x, float y) { return Corner{{x, y, 0}, {}, dark}; };
    list.worldQuad({at(cell.min.x, cell.min.y), at(cell.max.x, cell.min.y), at(cell.max.x, cell.max.y),
                    at(cell.min.x, cell.max.y)},
                   Texture::None);
}

} // namespace

void Dimmer::load(const Element& element) {
    color = element.color("color", color);
    radius = element.number("radius", radius);
}

std::vector<Rect> Dimmer::holeAreas() const {
    std::vector<Rect> areas;
    const auto add = [&](const Node& hole) {
        if (hole.isShown() && !hole.isDestroyed()) areas.push_back(hole.worldRect());
    };
    for (const NodeRef& hole : holes)
        if (hole) add(*hole);
    owner().walk(false, [&](const Node& below) {
        // The dimmer's own node is no hole, even if its name fits.
        if (&below != &owner() && below.name.starts_with("Hole")) add(below);
    });
    return areas;
}

bool Dimmer::isOpenAt(Vec2 point) const {
    return std::ranges::any_of(holeAreas(), [&](const Rect& hole) { return hole.contains(point); });
}

void Dimmer::draw(DrawList& list) {
    if (color.a <= 0) return;
    const std::vector<Rect> areas = holeAreas();
    std::vector<Hole> shapes;
    shapes.reserve(areas.size());
    for (const Rect& area : areas) shapes.push_back(rounded(area, radius, areas));

    const Rect area = owner().worldRect();
    const std::vector<float> xs = cutsAlong(0, area, shapes), ys = cutsAlong(1, area, shapes);
    const Paint dark = list.paint(color);
    // Each cell lies between a cut and the one before it; an area without width or height has a
    // single cut there and draws nothing.
    for (size_t y = 1; y < ys.size(); ++y)
        for (size_t x = 1; x < xs.size(); ++x) drawCell(list, {{xs[x - 1], ys[y - 1]}, {xs[x], ys[y]}}, shapes, dark);
}

} // namespace Engine
