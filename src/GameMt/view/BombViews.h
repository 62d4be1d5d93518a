// What the level's view shows of blasts: the lit floor under each wave and the blast of a bomb at its own cell. The
// view sets these hooks when it starts; an unset hook shows nothing, so the rules run the same with or without a view.
#pragma once

#include <functional>

namespace GameMt {

struct Cell;
enum class SkillType;

struct BombViews {
    static BombViews& ins() {
        static BombViews views;
        return views;
    }

    /// A wave reaches the cell: its floor lights up, longer for later waves.
    std::function<void(Cell& cell, int waveIndex)> floorLight;
    /// A bomb of this skill goes off at its own cell: line beams, the area explosion, or the full board's sound and
    /// shake.
    std::function<void(SkillType skill, Cell& cell)> blast;
};

} // namespace GameMt
