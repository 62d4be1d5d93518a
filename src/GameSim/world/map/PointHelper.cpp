/*
 * Draws random cells and points from lists that others have filled. The area functions all go
 * through one routine that tries a bounded number of draws, so a crowded area cannot hold up the
 * caller. Callers have to allow for a null result and for a cell that is blocked.
 */
#include "GameSim/world/map/PointHelper.h"

#include <algorithm>

#include "GameSim/world/map/WalkMap.h"

#include "Engine/core/Random.h"

namespace GameSim::PointHelper {
namespace {

/// Enough that a nearly full area still yields a free cell most of the time.
constexpr int DrawsBeforeFallback = 20;

} // namespace

Vertex* RndEmpty(const std::vector<Vertex*>& list) {
    if (list.empty()) return nullptr;
    // Draws may repeat a cell. With nine cells in ten blocked, all 20 fail with a chance of 0.9 to
    // the 20th, about 12 percent.
    for (int draw = 0; draw < DrawsBeforeFallback; ++draw) {
        Vertex* drawn = Engine::Random::global().pick(list);
        if (!drawn->isObstacle) return drawn;
    }
    return list.front();
}

Vertex* hallRndEmpty() { return RndEmpty(VertexMgr::ins().shop); }

Vertex* kitchenRndEmpty() { return RndEmpty(VertexMgr::ins().kitchen); }

Vertex* salesRndEmpty() { return RndEmpty(VertexMgr::ins().sales); }

Vertex* streetRndEmpty() { return RndEmpty(VertexMgr::ins().street); }

// Shop here means hall and kitchen together, whereas the `shop` list is the hall alone. If the
// area drawn has no cells the result is null; the other is not tried.
Vertex* shopRndEmpty() { return Engine::Random::global().range(0, 2) == 0 ? hallRndEmpty() : kitchenRndEmpty(); }

Vec3 bornRnd(const BornGroups& groups) {
    if (groups.empty()) return Vec3(0);
    // The group is drawn first, so a point in a small group comes up more often than one in a
    // large group.
    const auto& group = Engine::Random::global().pick(groups);
    return group.empty() ? Vec3(0) : Engine::Random::global().pick(group);
}

std::pair<Vec3, Vec3> bornRndPair(const BornGroups& groups) {
    if (groups.size() < 2 || groups[0].empty() || groups[1].empty()) return {Vec3(0), Vec3(0)};
    Engine::Random& random = Engine::Random::global();
    const int g = random.range(0, static_cast<int>(groups.size()));
    // Group 0 pairs with 1, and every other group with 0. The partner is thus one of the two
    // groups tested above, and its size minus one cannot wrap round.
    const int partner = g == 0 ? 1 : 0;
    const auto& from = groups[g];
    const auto& to = groups[partner];
    const int i = random.range(0, static_cast<int>(from.size()));
    // Groups of unequal length pair the extra points with the partner's last.
    return {from[i], to[std::min<size_t>(i, to.size() - 1)]};
}

} // namespace GameSim::PointHelper
