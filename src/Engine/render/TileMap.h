// An isometric grid of named tiles. Cell (x, y) has its centre at x * (w/2, h/2) + y * (-w/2, h/2) + (0, h/2).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// In content, `first` is the cell of the first character of the last row; rows run upward in y, columns in x:
///
///     <tileMap cell="100,50" first="-20,-20" legend="s=Shop k=Kitchen">
///         ..kk
///         ssss
///     </tileMap>
///
/// A character that the legend lacks is no tile. Only cells that were given a colour are drawn.
class TileMap : public Copyable<TileMap> {
public:
    /// The first cell, and one past the last on both axes.
    Vec2i boundsMin() const;
    Vec2i boundsMax() const;
    /// Empty where there is no tile.
    std::string_view tileAt(Vec2i cell) const;
    /// In world space.
    Vec3 cellCenter(Vec2i cell) const;
    void setColor(Vec2i cell, Color color);
    /// None for a cell that was given no colour.
    std::optional<Color> colorAt(Vec2i cell) const;
    void clearColors();

    void load(const Element& element) override;
    void draw(DrawList& list) override;

private:
    Vec2 localCenter(Vec2i cell) const;

    Vec2 cellSize{100, 50};
    Vec2i first{0};
    int columns = 0;
    /// From the lowest y up.
    std::vector<std::string> rows;
    std::map<char, std::string> legend;
    std::map<std::pair<int, int>, Color> colors;
};

} // namespace Engine
