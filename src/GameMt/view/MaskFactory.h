// One-cell clipping windows, through which pieces slide onto the board from emitters, portals and belts.
#pragma once

#include "Engine/scene/Node.h"

namespace GameMt::MaskFactory {

/// An empty node of one cell's size that clips its children; a root of the scene until the caller places it.
Engine::NodeRef create();

} // namespace GameMt::MaskFactory
