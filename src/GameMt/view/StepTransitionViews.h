// What the level's view shows of the win bonus: the moves left flying from the step counter to the pieces they turn
// into specials, and the coins they pay. The view sets these hooks when it starts; an unset hook shows nothing, so
// the rules run the same with or without a view.
#pragma once

#include <functional>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Entity;

struct StepTransitionViews {
    static StepTransitionViews& ins() {
        static StepTransitionViews views;
        return views;
    }

    /// The step counter on the HUD shows the moves left.
    std::function<void()> stepRefresh;
    /// A trail from the step counter to the piece; the view calls `arrived` when it lands. Unset, it lands at once.
    std::function<void(Entity& piece, const Engine::Action& arrived)> fly;
    /// Drops every flight in the air without landing it.
    std::function<void()> clearAll;
    /// The new special's view takes the cell under the board's entity layer, appears with the carrier effect and
    /// pops.
    std::function<void(Entity& special)> replace;
    /// The landing sound.
    std::function<void()> landSound;
    /// A coin flies from the new special to the settlement's coin counter; the view calls `arrived` when it lands.
    /// Unset, it lands at once.
    std::function<void(Entity& special, const Engine::Action& arrived)> coinFly;
    /// A light flashes on the coin counter, and the coin sound plays.
    std::function<void()> coinLanded;
};

} // namespace GameMt
