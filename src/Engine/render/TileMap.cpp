/*
 * Keeps a grid of characters that a legend turns into tile names, and apart from it a table of
 * cell colours, which alone decides what is drawn. `load` fills the grid from content, and lookups
 * subtract the first cell to get from a cell to a row and a character. Colours are keyed by the
 * cell itself, so a cell outside the grid can have one too.
 */
#include "Engine/render/TileMap.h"

#include <algorithm>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/render/DrawList.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

/// A coloured cell is drawn this much of its size, so that the grid shows between neighbours.
constexpr float DrawnShare = 0.92f;

} // namespace

Vec2i TileMap::boundsMin() const { return first; }

Vec2i TileMap::boundsMax() const { return first + Vec2i(columns, rows.size()); }

// Rows may differ in length, so x is checked against its own row and not against `columns`. The
// view points into the legend.
std::string_view TileMap::tileAt(Vec2i cell) const {
    const Vec2i at = cell - first;
    if (at.y < 0 || at.y >= std::ssize(rows) || at.x < 0 || at.x >= std::ssize(rows[at.y])) return {};
    const auto found = legend.find(rows[at.y][at.x]);
    return found == legend.end() ? std::string_view() : found->second;
}

// With cells of 100 by 50, cell (2, 1) gives (1, 4) * (50, 25) = (50, 100).
Vec2 TileMap::localCenter(Vec2i cell) const { return Vec2(cell.x - cell.y, cell.x + cell.y + 1) * cellSize * 0.5f; }

Vec3 TileMap::cellCenter(Vec2i cell) const { return owner().toWorld({localCenter(cell), 0}); }

void TileMap::setColor(Vec2i cell, Color color) { colors[{cell.x, cell.y}] = color; }

std::optional<Color> TileMap::colorAt(Vec2i cell) const {
    const auto found = colors.find({cell.x, cell.y});
    return found == colors.end() ? std::nullopt : std::optional<Color>(found->second);
}

void TileMap::clearColors() { colors.clear(); }

void TileMap::load(const Element& element) {
    cellSize = element.vec2("cell", cellSize);
    first = Vec2i(element.vec2("first"));
    for (const std::string& entry : splitNonEmpty(element.string("legend"))) {
        if (entry.size() < 3 || entry[1] != '=') element.fail("a legend entry reads like s=Shop, not " + entry);
        legend[entry[0]] = entry.substr(2);
    }
    rows = splitNonEmpty(element.body);
    // Content lists the highest y first; reversed, index 0 is the row at `first.y`.
    std::ranges::reverse(rows);
    for (const std::string& row : rows) columns = std::max(columns, static_cast<int>(row.size()));
}

void TileMap::draw(DrawList& list) {
    // Half a cell, shrunk: 100 by 50 gives a reach of (46, 23) from the centre to the tips of the
    // diamond.
    const Vec2 reach = cellSize * (DrawnShare / 2);
    for (const auto& [cell, color] : colors) {
        const Vec2 center = localCenter({cell.first, cell.second});
        const Paint paint = list.paint(color);
        const auto tip = [&](float x, float y) { return Corner{{center + reach * Vec2(x, y), 0}, {}, paint}; };
        list.localQuad({tip(0, -1), tip(1, 0), tip(0, 1), tip(-1, 0)}, Texture::None);
    }
}

} // namespace Engine
