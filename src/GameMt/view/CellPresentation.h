// What the view of one board cell holds; the board's drawing fills it.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace GameMt {

struct CellPresentation {
    Engine::NodeRef root;
    /// The cell's centre in board-local units.
    Engine::Vec3 localPos{0.0f};
};

} // namespace GameMt
