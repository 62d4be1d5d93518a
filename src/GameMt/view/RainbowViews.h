// What the level's view shows of rainbows: the rise and sparkle of a firing rainbow, its beams and strikes, its exit,
// the pieces it turns into specials, and the staging of two rainbows. The view sets these hooks when it starts; an
// unset hook shows nothing, and an unset hook with an `ended` callback calls it at once, so the rules run the same
// with or without a view.
#pragma once

#include <functional>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Cell;
struct Entity;

enum class RainbowSound {
    /// A rainbow's strikes begin.
    Rainbow,
    /// A struck piece turns into a special.
    Replace,
    /// Two rainbows swapped together.
    RainbowRainbow,
};

struct RainbowViews {
    static RainbowViews& ins() {
        static RainbowViews views;
        return views;
    }

    /// The rainbow leaves its cell: its shadow rises to the effect layer and grows.
    std::function<void(Entity& rainbow)> rise;
    /// The rainbow sparkles until it is stopped.
    std::function<void(Entity& rainbow, bool on)> sparkle;
    /// A beam from the rainbow to a piece it strikes.
    std::function<void(Entity& rainbow, Entity& target)> beam;
    /// The strike lands on the piece, which wobbles.
    std::function<void(Entity& target)> strike;
    /// A rainbow that has struck shrinks away; the view puts its shadow back and returns it to the entity layer.
    std::function<void(Entity& rainbow, const Engine::Action& ended)> disappear;
    /// A rainbow with nothing to strike fades out.
    std::function<void(Entity& rainbow, const Engine::Action& ended)> vanish;
    /// A special that took a struck piece's place pops up in its cell.
    std::function<void(Entity& special)> replaced;
    /// The second of two swapped rainbows grows over the board and bursts at its cell.
    std::function<void(Entity& rainbow, Cell& cell, const Engine::Action& ended)> fullBoard;
    std::function<void(RainbowSound sound)> sound;
};

} // namespace GameMt
