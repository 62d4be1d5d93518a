// Portals carry a falling piece from their entry to their exit during a fall step, when the exit is free.
#pragma once

#include <vector>

namespace GameMt {

struct Entity;
struct Portal;

namespace PortalSys {
/// Every portal in the level's order; returns the pieces carried. The same list is overwritten by every call.
const std::vector<Entity*>& update();
/// Whether it carried a piece. A piece held by a lock is carried too.
bool handleProtal(const Portal& portal);
} // namespace PortalSys

} // namespace GameMt
