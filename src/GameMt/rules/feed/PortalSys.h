// Portals carry a falling piece from their entry to their exit during a fall step, when the exit is free.
#pragma once

#include <vector>

#include "GameMt/view/FeederPresentation.h"

namespace GameMt {

struct Entity;
struct Portal;

namespace PortalSys {
/// Every portal in the level's order; returns the pieces carried. The same list is overwritten by every call.
const std::vector<Entity*>& update();
/// Whether it carried a piece. A piece held by a lock is carried too.
bool handleProtal(const Portal& portal);

/// The piece sinks into the entry and rises out of the exit, and both portals light up; nothing without views.
void presentation(const Portal& portal, const Entity& entity);
void presentationMove(const Portal& portal, const Entity& entity);
/// Lit at once, then dimmed.
void presentationPort(const PortalPresentation::Port& port);
} // namespace PortalSys

} // namespace GameMt
