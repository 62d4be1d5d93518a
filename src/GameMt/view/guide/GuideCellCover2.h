// A second kind of tutorial cover, made of dark tiles laid round the open cells rather than holes in one dark layer.
#pragma once

#include <vector>

#include "Engine/scene/Node.h"
#include "GameMt/rules/Coord.h"

namespace GameMt {

class GuideCellCover2 {
public:
    static constexpr const char* TileName = "maskCell";
    /// The grid the tiles cover, in cells, reaching past the board on every side.
    static constexpr int MinX = -5, MaxX = 14, MinY = -5, MaxY = 19;

    /// `node` is the tutorial's root.
    void init(const Engine::NodeRef& node);
    /// A dark tile on every place of the grid but the listed cells; nothing for no cells.
    void exe(const std::vector<Coord>& coords);
    void clear();

    /// "Cell2".
    Engine::NodeRef root;
    Engine::NodeRef maskPrefab;
};

} // namespace GameMt
