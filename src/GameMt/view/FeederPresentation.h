// What the views of emitters, portals and belts hold: the clipping windows that new and carried pieces pass through,
// and the portals' images and belt tiles. The emitter's factory makes its window; the level's view fills the rest.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace GameMt {

struct EmitterPresentation {
    /// One tile, clipping: a new piece drops in under it.
    Engine::NodeRef mask;
};

struct PortalPresentation {
    struct Port {
        /// The portal's image.
        Engine::NodeRef root;
        Engine::NodeRef mask;
    };
    /// The entry's and the exit's.
    Port port1, port2;
};

/// A one-way belt's windows: pieces leave through the first cell's and come in through the last cell's, each offset one
/// cell beyond its end of the belt.
struct ConveyorPresentation {
    Engine::NodeRef mask1;
    Engine::Vec3 pos1{0.0f};
    Engine::NodeRef mask2;
    Engine::Vec3 pos2{0.0f};
};

struct ConveyorCellPresentation {
    /// The belt tile of the element's cell.
    Engine::NodeRef root;
};

} // namespace GameMt
