// What the views of emitters and portals hold: the clipping windows that new and carried pieces pass through, and
// the portals' images. The emitter's factory makes its window; the level's view fills the portals'.
#pragma once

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

} // namespace GameMt
