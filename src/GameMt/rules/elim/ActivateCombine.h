// The queues of special pieces waiting to fire, and the one door through which anything sets a special piece off.
#pragma once

#include <vector>

namespace GameMt {

struct Cell;
struct Entity;

/// The pieces of one kind of firing system, in the order they were set off.
struct SpecialQueue {
    /// False, changing nothing, when the piece is queued already.
    bool add(Entity& entity);
    std::vector<Entity*> data;
};

/// Line, cross and area bombs.
struct MgrBomb : SpecialQueue {
    static MgrBomb& ins();
};

/// Flyers.
struct MgrGun : SpecialQueue {
    static MgrGun& ins();
};

struct MgrRainbow : SpecialQueue {
    static MgrRainbow& ins();
};

/// True means the piece is (or already was) queued to fire; false tells the caller to hit the cell instead.
namespace ActivateCombine {
/// A blocking cover over the cell keeps its piece from firing.
bool exe(Cell& cell);
bool exe(Entity* entity);
/// Flyers and rainbows only: blast waves hit bombs instead.
bool excludeBomb(Cell& cell);
bool excludeBomb(Entity* entity);
/// Bombs and flyers, never rainbows.
bool excludeRainbow(Entity* entity);
/// Some entity above the cell's piece blocks hits.
bool hasBlock(const Cell& cell);
} // namespace ActivateCombine

} // namespace GameMt
