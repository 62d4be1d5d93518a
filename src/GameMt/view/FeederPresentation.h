// What the views of emitters and portals hold: the clipping windows that new and carried pieces pass through, and
// the portals' images. The emitter's factory makes its window; the level's view fills the portals'.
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

/// A one-way belt's clipping windows, where pieces leave its end and come back in at its start.
struct ConveyorPresentation {
    /// Over the first element and over the last.
    Engine::NodeRef mask1, mask2;
    /// In the windows' local units: one cell before the start, and one cell past the end.
    Engine::Vec3 pos1{0}, pos2{0};
};

} // namespace GameMt
