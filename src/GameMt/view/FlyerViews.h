// What the level's view shows of flyers: take-offs, floor lights, flights and the bombs they carry. The view sets
// these hooks when it starts; an unset hook shows nothing, so the rules run the same with or without a view.
#pragma once

#include <functional>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Cell;
struct Entity;

struct FlyerViews {
    static FlyerViews& ins() {
        static FlyerViews views;
        return views;
    }

    /// A light on the floor of a cell that a take-off reaches.
    std::function<void(Cell& cell)> floorLight;
    /// The take-off's blast toward neighbour `i` (up, right, down, left), turned i x 90 degrees.
    std::function<void(Cell& cell, int i)> takeoff;
    /// A flyer woken by a neighbour's take-off.
    std::function<void(Entity& flyer)> activate;
    /// The flight from the flyer's view to the target's; the view calls `arrived` when it lands. Unset, it lands at
    /// once.
    std::function<void(Entity& flyer, Entity& target, const Engine::Action& arrived)> move;
    /// The carried bomb's view rides on the flyer.
    std::function<void(Entity& flyer, Entity& carried)> handleCarried;
    /// The sound of a flyer's hit.
    std::function<void()> gunHit;
};

} // namespace GameMt
