// What the level's UI does for the move flow: touch, the move counter, the praise, the tutorial and the ends of
// a level. The level's view sets these hooks when it starts; an unset hook does nothing, so the rules run the same
// with or without a view.
#pragma once

#include <functional>
#include <string_view>

namespace GameMt {

struct FlowViews {
    static FlowViews& ins() {
        static FlowViews views;
        return views;
    }

    /// Swaps and taps on the board are accepted or not.
    std::function<void(bool enabled)> touch;
    /// The moves left changed.
    std::function<void()> stepRefresh;
    /// The praise sound and banner of a level from 1 to 3.
    std::function<void(int level)> praise;
    /// The tutorial's next step, once a move has been resolved.
    std::function<void()> guideStep;
    /// The level is won: a prop that the player has armed is put down.
    std::function<void()> disarm;
    /// The win settlement: the moves left become points and special pieces, then the coins and the star panel.
    std::function<void()> settle;
    /// The loss sound with the extra-moves offer, or with the loss popup that has no close button.
    std::function<void(bool offerExtraMoves)> lose;
    /// No move is left and no reshuffle finds one: the box, with the text of this string key, whose button returns to
    /// the calling scene.
    std::function<void(std::string_view key)> deadEnd;
};

} // namespace GameMt
