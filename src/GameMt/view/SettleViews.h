// What the level's view shows while the board settles: falling steps, new pieces dropping in, landings, belt shifts
// and collected pieces. The view sets these hooks when it starts; an unset hook shows nothing, so the
// rules run the same with or without a view.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GameMt {

struct Conveyor;
struct Emitter;
struct Entity;
struct FallPlayStep;
struct FallStepRetItem;

struct SettleViews {
    static SettleViews& ins() {
        static SettleViews views;
        return views;
    }

    /// A fall loop begins: forget the views in motion.
    std::function<void()> fallReset;
    /// Each moved piece glides to its new cell within `fallStepSeconds`.
    std::function<void(const std::vector<FallStepRetItem>& moves)> fallStep;
    /// The wait between two fall steps, which the step's glide fills.
    float fallStepSeconds = 0.1f;
    /// New pieces drop in from above their emitters.
    std::function<void(const std::vector<std::pair<Entity*, Emitter*>>& spawned)> emit;
    /// One new piece drops in from above its emitter, through the emitter's mask.
    std::function<void(Entity& entity, Emitter& emitter)> emitOne;
    /// A whole fall played at once: along each path the views start `fallPathStaggerSeconds` apart, each later step
    /// adds a further `fallStepSeconds` glide, and the spawned pieces show once they have dropped in.
    std::function<void(const std::vector<FallPlayStep>& steps)> fallWhole;
    float fallPathStaggerSeconds = 0.12f;
    /// The pieces that moved in this step (ported, moved, spawned); those that moved before and not now land.
    std::function<void(const std::vector<Entity*>& moving)> landing;
    /// The loop has ended: every piece still in motion lands.
    std::function<void()> landAll;
    /// The first pieces of a fall loop came out of portals.
    std::function<void()> portalPass;
    /// The belt's pieces glide to their new cells.
    std::function<void(const Conveyor& belt)> conveyor;
    /// A collected piece flies to its goal, which counts it and judges the level; the flight gives the piece back to
    /// the pool when it lands.
    std::function<void(Entity& entity)> collectFly;
    /// Plays sound clips by path.
    std::function<void(const std::vector<std::string>& clips)> sound;
};

} // namespace GameMt
