// What the level's view shows of special swaps: the third flyer of two flyers, the growth of two area bombs, the whirl
// of an area bomb with a line bomb, and their sounds. The view sets these hooks when it starts; an unset hook shows
// nothing, so the rules run the same with or without a view.
#pragma once

#include <functional>

namespace GameMt {

struct Cell;
struct Entity;

enum class SwapSpecialSound {
    BombAreaBombArea,
    BombAreaBombH,
    BombAreaBombV,
};

struct SwapSpecialViews {
    static SwapSpecialViews& ins() {
        static SwapSpecialViews views;
        return views;
    }

    /// The new flyer of two swapped flyers appears between them, under the first one's parent, and pops.
    std::function<void(Entity& flyer, Entity& first, Entity& second)> thirdFlyer;
    /// The second of two area bombs, already off the board, rises to the effect layer with a shadow and grows, until
    /// `bombBomb`.
    std::function<void(Entity& bomb)> areaAreaGrow;
    /// The grown bomb's view returns to the entity layer, and their blast shows at its cell.
    std::function<void(Entity& bomb, Cell& cell)> bombBomb;
    /// Both pieces whirl around the centre cell with a light, turned 90 degrees unless they share a row.
    std::function<void(Entity& first, Entity& second, Cell& centre, bool horizontal)> whirl;
    std::function<void(SwapSpecialSound sound)> sound;
};

} // namespace GameMt
