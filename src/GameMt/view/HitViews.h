// What the level's view shows of hits, deaths and new special pieces: hit reactions, the score meter, new pads, the
// pieces that gather into a special, the special pieces that wake, and collected copies. The view sets these hooks
// when it starts; an unset hook shows nothing, so the rules run the same with or without a view.
#pragma once

#include <functional>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"
#include "GameMt/rules/attack/AttackArg.h"

namespace GameMt {

struct Entity;

struct HitViews {
    static HitViews& ins() {
        static HitViews views;
        return views;
    }

    /// The entities that one attack hurt, alive or dead; the list may be empty.
    std::function<void(const std::vector<Entity*>& hurt, AttackArg arg)> underattack;
    /// The score changed.
    std::function<void()> starMeter;
    /// A new pad fades in under its cell's piece.
    std::function<void(Entity& pad)> padAppear;
    /// A hit collector gives off a copy that flies to its goal icon; the view calls `arrived` when its flight is over.
    std::function<void(Entity& collector, const Engine::Action& arrived)> collectCopy;
    /// The sound of a plain match, by its index in the move.
    std::function<void(int index)> matchSound;
    /// The matched pieces glide to `to` in `glideSeconds`, are hidden and go back to the pool; the new special pops up
    /// there, and the formation sound plays. Unset, the pieces go back to the pool at once.
    std::function<void(const std::vector<Entity*>& pieces, Entity& special, Engine::Vec2 to)> combine;
    /// A special piece was queued to fire.
    std::function<void(Entity& special)> activate;
};

/// What a hit reports to the move flow, which sets these when it starts: the praise count and the judge after a
/// collected goal.
struct MoveHooks {
    static MoveHooks& ins() {
        static MoveHooks hooks;
        return hooks;
    }
    std::function<void(int count)> praise;
    std::function<void()> judge;
};

} // namespace GameMt
